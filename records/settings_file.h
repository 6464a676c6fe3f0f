// settings_file.h: the settings file "orvanta.ini": options, window position, skin path, slot and tables.
#pragma once

#include <cstdint>

// Scrambling of the slot score and the tables' scores (word) and name bytes (byte); fixed, so every
// build reads the files of every other.
constexpr uint32_t ScoreWordMask = 0x5A3C96E1u;
constexpr uint8_t ScoreByteMask = 0xA7u;
constexpr uint8_t DefaultFormatByte = 10;

// Words that live only for the file: carried from reading to writing unchanged.
extern uint8_t formatByte;
extern int32_t storedSum;
extern int32_t reservedWord;

// Reads the settings file at path. 1 = the file failed its tamper test; 0 = read, or no file (defaults stay).
int32_t ReadSettings(const char* path);
// Writes the settings file at path (the quick save first when auto save is on). 0 = written; 1 = not
// written, and the old file stays whole.
int32_t WriteSettings(const char* path);
void ScrambleScores();
int32_t ScoreSumMismatch();

// settings_file.h: the settings file "orvanta.ini": options, window position, skin path, slot and tables.
#pragma once

#include <cstdint>

#include "engine/game_state.h"

// Scrambling of the slot score and the tables' scores (word) and name bytes (byte); fixed, so every
// build reads the files of every other.
constexpr uint32_t ScoreWordMask = 0x5A3C96E1u;
constexpr uint8_t ScoreByteMask = 0xA7u;
constexpr uint8_t DefaultFormatByte = 10;

// What a settings file of a newer format (a format byte above DefaultFormatByte) holds behind its skin
// path's NUL: kept from the read and written back behind the path, so that this build never cuts off
// what a newer one stored. length 0 = nothing.
struct NewerFormatBytes {
    uint8_t bytes[SkinPathSize];
    int32_t length;
};
extern NewerFormatBytes newerFormatBytes;

// Sets the records to a first start's values and reads the file at path into them.
// 1 = the file failed its tamper test (the first-start values stay); 0 = read, or no file at path.
int32_t ReadSettings(const char* path);
// The same on a settings file's bytes in memory (the file's reader and the fuzzer use it); at most the
// fixed part and SettingsSkinPathMaxRead bytes of skin path are looked at.
int32_t ReadSettingsBytes(const uint8_t* bytes, int32_t length);
// The write at the end of a run: with Auto Save on, QuickSave first; then WriteSettingsFile.
int32_t WriteSettingsFileAtEnd(const char* path);
// The write at any other moment (no quick save, so the slot the player saved stays): takes the window
// position, merges the high-score tables of a file at path that passes the tamper test into the running
// ones, and replaces the file. 0 = written; 1 = not written (the old file, if any, stays whole and no
// temp file is left). Options and the slot are the running copy's. A merge may move rows, so a write
// belongs after a new score's name has been stored, never between InsertHighScore and the name.
int32_t WriteSettingsFile(const char* path);
// Whether the file at path would be refused at start-up: 1 = no file, or one that fails its tamper test.
int32_t SettingsFileRefused(const char* path);
// Another copy's file at path taken into the running records while the program runs: its high-score
// tables merge into the running ones (as WriteSettingsFile merges them) and the parts named in parts
// (records/settings_merge.h's flags) replace the running ones: SettingsPartOptions its options (default
// game type, hint mode, Auto Save and Auto Load, the delays, the idle time), SettingsPartSlot its
// quick-save slot, SettingsPartSkin its skin path; the window position stays the running copy's. 0 =
// taken; 1 = no file, or one that fails its tamper test, and nothing changed.
int32_t TakeSettingsOnDisk(const char* path, int32_t parts);
// The running records as the file's bytes (room for SettingsFileMaxSize); the number of bytes.
int32_t EncodeRunningSettings(uint8_t* bytes);

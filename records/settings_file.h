// settings_file.h: the settings file "orvanta.ini": options, window position, skin path, slot and tables.
#pragma once

#include <cstdint>

// 1 = the file failed its tamper test; 0 = read, or no file (defaults stay).
int32_t ReadSettings();
void WriteSettings();
void ScrambleScores();
int32_t ScoreSumMismatch();

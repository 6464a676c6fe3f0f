// settings_merge.h: the settings record's parts that change as a whole (options, quick-save slot, skin
// path), when each last changed, and which of two copies' parts is the newer.
#pragma once

#include <cstdint>

// The parts, as bit flags. A record another writer stored brings its high-score rows always (they merge
// row by row) and a part only where its change is newer than the running copy's.
constexpr int32_t SettingsPartOptions = 1;
constexpr int32_t SettingsPartSlot = 2;
constexpr int32_t SettingsPartSkin = 4;

// When each part last changed, in milliseconds since 1970; 0 = not since the record was first made.
struct SettingsChangeTimes {
    int64_t options;
    int64_t slot;
    int64_t skin;
};

// Room for FormatChangeTimes's text: three names, three numbers of at most 19 digits, the separators.
constexpr int32_t ChangeTimesTextSize = 96;

// The parts whose bytes differ between two encoded records (EncodeRunningSettings's bytes); the window
// position, the date word and the tables are no part.
int32_t ChangedSettingsParts(const uint8_t* a, int32_t aLength, const uint8_t* b, int32_t bLength);
// Sets the time of each part in parts to now; a time already later stays.
void StampSettingsParts(int32_t parts, int64_t now, SettingsChangeTimes* times);
// The parts whose change in stored is later than in running.
int32_t NewerSettingsParts(const SettingsChangeTimes& running, const SettingsChangeTimes& stored);
// The later time of each part.
SettingsChangeTimes LaterChangeTimes(const SettingsChangeTimes& a, const SettingsChangeTimes& b);
// "options=N;slot=N;skin=N;" into text (room for size bytes, always terminated).
void FormatChangeTimes(const SettingsChangeTimes& times, char* text, int32_t size);
// The same text back, read from at most ChangeTimesTextSize bytes of it: a part it does not name, names
// twice, or gives no plain decimal number of at most 18 digits is 0 (text may be stored by anything).
SettingsChangeTimes ParseChangeTimes(const char* text);

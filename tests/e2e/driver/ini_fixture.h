// ini_fixture.h: settings files for the cases: building one field by field, and reading back what the game wrote.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/settings_format.h"

// A fixture starts from the values a new file would hold, with an empty slot board and default tables;
// scores and names are plain here and are scrambled only when the bytes are made.
void ResetIniFixture(SettingsImage* image);
// The file's bytes, scrambled and with a matching tamper sum; with tamper set the sum is off by one.
std::vector<uint8_t> EncodeIniFixture(const SettingsImage& image, bool tamper);
// Reads a file the game wrote; scores and names come back plain. False when the file is shorter than its fixed part.
bool DecodeIniFile(const std::vector<uint8_t>& bytes, SettingsImage* image);

// Sets one named field from a text value ("autoload 1", "idle 5", "skin x.skn", ...); false for an unknown name.
bool SetIniField(SettingsImage* image, const std::string& name, const std::string& value);
// The text of one named field, for comparison in the cases; empty for an unknown name.
std::string IniFieldText(const SettingsImage& image, const std::string& name);
// A slot board row as nine characters: '.' empty, '0'..'6' a colour, '?' anything else.
std::string SlotRowText(const SettingsImage& image, int32_t row);
bool SetSlotRow(SettingsImage* image, int32_t row, const std::string& text);

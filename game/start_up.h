// start_up.h: the portable steps of a start: the settings' error text, the start skin, the first game.
#pragma once

#include <cstdint>

// Shown when the settings file fails its tamper test; the program then ends with 1. Names in the catalogue.
constexpr const char* SettingsErrorText = "message.settings_modified";
constexpr const char* SettingsErrorCaption = "message.error";

// Windows limits a command line to 32767 characters.
constexpr int32_t CommandLineSize = 32768;

// Loads the skin named by the command line, or the stored skin path when the line is empty. A stored
// skin that fails (LoadSkin has shown why) is followed by "<startFolder>\orvanta.skn", the skin in the
// folder the program started in, which then becomes the stored skin; a command-line skin has no fall-back.
// 1 = no skin could be loaded (each failure has shown its message); 0 = loaded.
int32_t LoadStartSkin(const char* commandLine, const char* startFolder);
// The first game of a run: the quick-save slot when auto load is on, else a new game of the default type.
void StartFirstGame();

// start_up.h: the portable steps of a start: the settings' error text, the start skin, the first game.
#pragma once

#include <cstdint>

// Shown when the settings file fails its tamper test; the program then ends with 1.
constexpr const char* SettingsErrorText =
    "\"orvanta.ini\" has been modified. Please delete the file and re-run the program.";
constexpr const char* SettingsErrorCaption = "Error!";

// Windows limits a command line to 32767 characters.
constexpr int32_t CommandLineSize = 32768;

// Loads the skin named by the command line, or the stored skin path when the line is empty.
// 1 = the skin could not be loaded (LoadSkin has shown why); 0 = loaded.
int32_t LoadStartSkin(const char* commandLine);
// The first game of a run: the quick-save slot when auto load is on, else a new game of the default type.
void StartFirstGame();

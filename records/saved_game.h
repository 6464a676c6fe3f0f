// saved_game.h: saved-game files, the quick-save slot and resuming either of them.
#pragma once

#include <cstdint>

// save 1 = the Save dialog, 0 = the Open dialog; the chosen path or nullptr when cancelled.
const char* ChooseGameFile(int32_t save);
void SaveGameFile(const char* path);
void LoadGameFile(const char* path);
void QuickSave();
void RestoreQuickSave();
// source: "*..." = the quick-save slot, a path = a saved-game file, nullptr = a cancelled dialog.
void ResumeGame(const char* source);

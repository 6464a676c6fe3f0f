// saved_game.h: saved-game files, the quick-save slot and resuming either of them.
#pragma once

#include <cstdint>

#include "engine/game_state.h"

// next[0] carries the game type: next[0] = PackedNextBall + SlotTypeFactor * GameType.
constexpr int32_t SlotTypeFactor = 1000;

struct QuickSaveSlot {
    int32_t board[CellCount];
    int32_t score;
    uint32_t seconds;
    int32_t next[NextBallCount];
};

// The one quick-save slot; it starts as the default slot and the settings file carries it.
extern QuickSaveSlot quickSaveSlot;
// The time ResumeGame restarts the clock from. It is its own field, so loading a saved-game file never
// changes the slot's seconds; LoadGameFile and RestoreQuickSave set it when they change the game.
extern uint32_t resumeSeconds;

// save 1 = the Save dialog, 0 = the Open dialog; the chosen path or nullptr when cancelled.
const char* ChooseGameFile(int32_t save);
void SaveGameFile(const char* path);
// Leaves the running game as it was when the file cannot be opened, is shorter than 100 bytes or holds a
// value the game cannot hold.
void LoadGameFile(const char* path);
void QuickSave();
// Refuses a slot holding a value the game cannot hold (from a settings file); the game then stays.
void RestoreQuickSave();
// source: "*..." = the quick-save slot, a path = a saved-game file, nullptr = a cancelled dialog.
// A refused source keeps the running game; before the first game (start-up) it starts a new one.
void ResumeGame(const char* source);

// The slot of a first run: 28 colour-0 balls spelling "OV", score 0, time 0, Lines, and three colour-0
// balls announced at (0, 0), (3, 0) and (4, 0).
void ResetQuickSaveSlot();
QuickSaveSlot FirstRunSlot();
bool IsValidQuickSaveSlot(const QuickSaveSlot& slot);

// hint_command.h: Hint, the player's move shown on the board: its ball selected, its target framed.
#pragma once

#include <cstdint>

// The hint's first answer comes within this budget (the search keeps to it), so input never waits longer.
constexpr int32_t HintBudgetMs = 100;

// Asks the player (player/) for the running game's move with the next balls' cells as the hint option
// shows them. The ball is selected (it jumps as a selected ball does) and the keyboard cursor's frame shown
// on the target, so Space, Enter or a click there makes the move; the game counts the hint. Nothing
// happens without a running game or when no ball can move. 1 = a hint was shown; 0 = none.
int32_t ShowHint();

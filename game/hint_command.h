// hint_command.h: Hint, the player's move shown on the board: its ball selected, its target framed, the
// search run in slices over a timer of its own so input is never kept waiting.
#pragma once

#include <cstdint>

// The search's budget of thinking, and the latest its answer comes after the request (inside 150 ms,
// however the ticks came between the slices).
constexpr int32_t HintBudgetMs = 100;
constexpr int32_t HintAnswerMs = 130;
// One slice of the search on one tick: input waits at most this long.
constexpr int32_t HintSliceMs = 8;
// The hint timer's period (TIMER_HINT): a tick comes as soon as the front end's queue is free.
constexpr uint32_t HintTimerPeriod = 1;

// The front ends' seam: running 1: call RunHintTick every HintTimerPeriod ms (TIMER_HINT); 0: stop.
void RunHintTimer(int32_t running);

// Asks the player (player/) for the running game's move with the next balls' cells as the hint option
// shows them; the search starts and runs on the hint timer's ticks. When it is done the ball is selected
// (it jumps as a selected ball does) and the keyboard cursor's frame shown on the target, so Space, Enter
// or a click there makes the move; the game counts the hint. Nothing happens without a running game or
// when no ball can move. 1 = a search started; 0 = none (a search under way is cancelled either way).
int32_t ShowHint();
// One slice of the search; its end shows the hint. A search whose game changed meanwhile (a ball dropped
// by the idle clock, another game) ends without a hint.
void RunHintTick();
// 1 while a search runs.
int32_t HintSearching();
// Any key, click or command first comes here: a search under way is cancelled. 1 = the input is spent
// (Escape, which only cancels); 0 = it goes on as usual.
int32_t CancelHintForInput(int32_t isEscape);

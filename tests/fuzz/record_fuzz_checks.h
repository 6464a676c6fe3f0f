// record_fuzz_checks.h: what the settings and saved-game fuzzers require of the game a file resumed.
#pragma once

#include <cstdint>

#include "engine/game_state.h"

// Stops the fuzzer at the failed requirement (it reports the input that got there).
inline void Require(bool condition)
{
    if (!condition) __builtin_trap();
}

// The outward calls record, the clock stands still and random numbers come from a fixed seed, so each
// input runs the same way every time.
void StartFuzzInput();
// A game the player can go on with: cells, type and score in range; three next balls of a real colour on
// three different cells of the board, each on an empty cell when the board has room to announce them.
void RequirePlayableGame();
// Plays one end of turn on the resumed game (without waits): unless balls exploded, exactly three come in;
// and what the game then holds quick-saves into a slot it would resume.
void RequireATurnKeepsItResumable();

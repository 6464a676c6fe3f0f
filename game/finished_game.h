// finished_game.h: the last game that ended in this run, kept for its replay, its record and Share.
#pragma once

#include <cstdint>

#include "engine/game_record.h"

// The last game that ended in this run (its record with the end, its score, clock and moves), for
// "Replay last game", "Save record..." and Share.
struct FinishedGame {
    int32_t kept;
    int32_t score;
    uint32_t seconds;
    int32_t moves;
    GameRecord record;
};

extern FinishedGame finishedGame;

// Called by GameOver (game/game_over_flow) as a game ends, before any dialog: the game is kept.
void KeepFinishedGame();
// The record "Replay last game" and "Save record..." mean: the running game's while it has an event, else
// the last finished game's (the running game's when none finished).
const GameRecord& LastGameRecord();

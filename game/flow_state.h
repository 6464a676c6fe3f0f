// flow_state.h: the shared flow's one record: what a run carries from one call into the next.
#pragma once

#include <cstdint>

#include "game/history_writes.h"

// Where the keyboard's cursor stands; `shown` is clear until the first arrow key and after a press of the
// pointer on the board. The view is told of every change (ShowBoardCursor, HideBoardCursor).
struct KeyboardCursor {
    int32_t shown;
    int32_t col;
    int32_t row;
};

struct FlowState {
    // Set once the skin is loaded at start-up: from then on a run ends through Shutdown.
    int32_t startupComplete;
    // Set by the first Shutdown; afterwards nothing may draw, play or start a game.
    int32_t shutdownDone;
    // Set while the last settings write of the run failed and the player has been told; the next write
    // that succeeds clears it, so a failure is told once and not again at every later write of its kind.
    int32_t settingsWriteFailed;
    // Set while GameOver runs the dialogs of a game's end (a front end shows them as one).
    int32_t endingGame;
    KeyboardCursor cursor;
    // The random generator's state (game/random_numbers); PCG's reference start until the front end seeds it.
    uint64_t randomState;
    // As settingsWriteFailed, for the history file's writes (game/history_writes), told apart from the settings'.
    int32_t historyWriteFailed;
    // Set once a damaged history file has been set aside and the player told: told once a run.
    int32_t historySetAsideTold;
    // The run's own number, which tells its games from those of other runs in a merged history, and the
    // number of the games it has finished (game/history_writes).
    uint32_t historyRun;
    uint32_t historyGames;
    // The history file's path for the run, set by StartHistory; empty before it (nothing is read or written).
    char historyPath[HistoryPathSize];
};

extern FlowState flow;

// record_replay.h: a record's game played again by the rules, quietly, with every event checked.
#pragma once

#include <cstdint>

#include "engine/game_record.h"
#include "records/saved_game.h"
#include "records/step_back.h"

// Starts the record's game in the running game: from its code's start (StartGame) or, for a record of a
// resumed game, from its start position as a resume of it would (the clock at its seconds, new next balls
// where the board has no room for them).
void StartRecordGame(const GameRecord& record);
// One event of a record on the running game; earlier is the event before it (0 for the first). 0 = done;
// 1 = not legal here (the board, a finished game or nothing to step back to refuse it), nothing changed.
int32_t ApplyRecordEvent(const RecordEvent& event, uint8_t earlier);

// What a whole record replays to.
constexpr int32_t RecordSound = 0;
constexpr int32_t RecordIllegalEvent = 1;
constexpr int32_t RecordWrongScore = 2;

struct RecordCheck {
    int32_t result;
    // RecordIllegalEvent: the index of the event that is not legal.
    int32_t failedEvent;
    // The game the events reach (the last legal one's, for an illegal event).
    GameState final;
    int32_t moves;
    // 1 = the game ended (its board filled, or End game).
    int32_t ended;
    // The step back the events leave: the position before the last move or drop, while Step back could
    // take it back (available 0 after a step back, or with no move yet).
    UndoSnapshot stepBack;
};

// Replays the record quietly (nothing drawn or played, no waits, no score or file written), checks the
// score it reaches against statedScore (a negative one is not checked) and gives the running game, its
// step back and the options back as they were. The result is check->result.
int32_t CheckRecordQuietly(const GameRecord& record, int32_t statedScore, RecordCheck* check);

// A record read from a file or from storage, before it is checked (too large for the stack).
extern GameRecord incomingRecord;

// The running game as it was set aside while a replay uses the rules, and bringing it back.
struct KeptGame {
    GameState game;
    UndoSnapshot snapshot;
    Settings settings;
    uint32_t seconds;
};
void SetRunningGameAside(KeptGame* kept);
// The game back as it was, its clock at the seconds it showed when set aside.
void BringRunningGameBack(const KeptGame& kept);

// A running game just resumed from slot takes record as its own when the record replays soundly to slot's
// position (board, score, type, next balls): it then draws on where the record left off. Otherwise it keeps
// the record the resume began, starting at that position. 1 = the record was taken. stepBack (may be
// nullptr) then gets the step back the record's events leave.
int32_t AdoptRecordOfResumedGame(const GameRecord& record, const QuickSaveSlot& slot, UndoSnapshot* stepBack = nullptr);

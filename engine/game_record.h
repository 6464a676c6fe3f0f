// game_record.h: the running game's record: how it started and every event that changed it.
#pragma once

#include <cstdint>

#include "engine/game_state.h"

// Event kinds, in the order of their words in a record file (records/record_file.h).
constexpr uint8_t EventMove = 1;  // a ball moved from one cell to another, then the end of the turn
constexpr uint8_t EventBack = 2;  // Step back
constexpr uint8_t EventDrop = 3;  // the idle timer dropped the next balls
constexpr uint8_t EventHint = 4;  // a hint was taken: counted, the board does not change
constexpr uint8_t EventEnd = 5;  // the game ended (End game, or the board filled)

// A long game has a few thousand events; one that goes past this many keeps its first ones only, and
// stays marked as cut (`cut`), so nothing presents it as the whole game.
constexpr int32_t RecordEventCapacity = 20000;

struct RecordEvent {
    uint8_t kind;
    uint8_t from;  // cell index, for a move
    uint8_t to;  // cell index, for a move
    uint32_t seconds;  // the game clock when it happened
};

// Where a record begins when it does not begin at its code's start: a game resumed from a saved game or a
// slot without a record. Its turn is 0 of the seed, as a new game's, and the rest is the position itself.
struct RecordStart {
    int32_t board[CellCount];
    int32_t next[NextBallCount];  // PackedNextBall
    int32_t score;
    uint32_t seconds;
};

struct GameRecord {
    uint64_t seed;
    uint8_t gameType;
    // 1 = the record starts at `start`, a position resumed without a record (its moves before are unknown).
    int32_t fromPosition;
    RecordStart start;
    // 1 = more events happened than the record holds (see RecordEventCapacity).
    int32_t cut;
    int32_t count;
    RecordEvent events[RecordEventCapacity];
};

// The running game's record; a replay works on one of its own (game/replay.h).
extern GameRecord gameRecord;

// A record begun for a game started from its seed (NewGame and a code's game call it).
void BeginRecordAtSeed(GameRecord& record, uint64_t seed, uint8_t gameType);
// A record begun at the running game's position, for a game resumed without its record: the game draws
// from then on from seed, starting at turn 0.
void BeginRecordAtPosition(GameRecord& record, uint64_t seed);
// Adds an event to the running game's record, at the clock's second now; nothing while a record is
// replayed (the replay brings its own), and nothing past the capacity but the mark `cut`.
void NoteRecordEvent(uint8_t kind, int32_t from, int32_t to);
// The number of moves (EventMove minus those stepped back) a record's events make up to count.
int32_t CountRecordMoves(const GameRecord& record, int32_t count);

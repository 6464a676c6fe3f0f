// game_record.cpp: the running game's record and its events as they happen.
#include "engine/game_record.h"

#include <cstring>

GameRecord gameRecord;

void BeginRecordAtSeed(GameRecord& record, uint64_t seed, uint8_t gameType)
{
    record.seed = seed;
    record.gameType = gameType;
    record.fromPosition = 0;
    std::memset(&record.start, 0, sizeof record.start);
    record.cut = 0;
    // The old events stay in memory, but a count of 0 puts them out of reach.
    record.count = 0;
}

void BeginRecordAtPosition(GameRecord& record, uint64_t seed)
{
    // Has to come first, as it clears fromPosition and start, which are filled below.
    BeginRecordAtSeed(record, seed, game.gameType);
    record.fromPosition = 1;
    std::memcpy(record.start.board, game.board, sizeof record.start.board);
    // Colour 3 at column 4, row 5 is stored as 3 + 40 + 450 = 493.
    for (int32_t i = 0; i < NextBallCount; i++) record.start.next[i] = PackNextBall(game.next[i]);
    record.start.score = game.score;
    record.start.seconds = ElapsedSeconds();
}

void NoteRecordEvent(uint8_t kind, int32_t from, int32_t to)
{
    if (game.replaying) return;
    if (gameRecord.count >= RecordEventCapacity) {
        gameRecord.cut = 1;
        return;
    }
    RecordEvent& event = gameRecord.events[gameRecord.count++];
    event.kind = kind;
    event.from = static_cast<uint8_t>(from);
    event.to = static_cast<uint8_t>(to);
    event.seconds = ElapsedSeconds();
}

int32_t CountRecordMoves(const GameRecord& record, int32_t count)
{
    int32_t moves = 0;
    // A step back takes back the move or drop before it; only a move counts.
    uint8_t last = 0;
    // A hint leaves last alone, so move, hint, back gives 0. Move, drop, back gives 1, since the
    // step took back the drop. A second back in a row subtracts nothing, because last is then
    // EventBack. A count beyond the record's own stops at its last event.
    for (int32_t i = 0; i < count && i < record.count; i++) {
        uint8_t kind = record.events[i].kind;
        if (kind == EventMove) moves++;
        if (kind == EventBack && last == EventMove) moves--;
        if (kind == EventMove || kind == EventDrop || kind == EventBack) last = kind;
    }
    return moves;
}

// saved_game_fuzzer.cpp: libFuzzer target: any bytes as a saved-game file, resumed into a running game. A
// refused file changes nothing; an accepted one is the running game, which saves back to the same game
// and plays on.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/game_state.h"
#include "records/saved_game.h"
#include "records/saved_game_format.h"
#include "records/step_back.h"
#include "tests/fuzz/record_fuzz_checks.h"

namespace {
// The game running when the file is opened: a few balls, its next balls announced, 500 s on the clock.
void StartRunningGame()
{
    std::memset(&game, 0, sizeof game);
    for (int32_t& cell : game.board) cell = EmptyCell;
    game.board[CellIndex(4, 4)] = 2;
    game.board[CellIndex(0, 8)] = 5;
    game.next[0] = NextBall{1, 1, 1};
    game.next[1] = NextBall{3, 2, 2};
    game.next[2] = NextBall{6, 8, 0};
    game.score = 42;
    game.gameType = GameSquares;
    game.running = 1;
    StartClock(500);
}

bool SameGame(const GameState& a, const GameState& b)
{
    if (std::memcmp(a.board, b.board, sizeof a.board) != 0) return false;
    for (int32_t i = 0; i < NextBallCount; i++)
        if (PackNextBall(a.next[i]) != PackNextBall(b.next[i])) return false;
    return a.score == b.score && a.gameType == b.gameType;
}

// The saved game again from the running game: the same, but for the next colours a board without room
// drew anew.
void RequireSameRecord(const SavedGameRecord& a, const SavedGameRecord& b, int32_t room)
{
    Require(a.gameType == b.gameType && a.score == b.score && a.seconds == b.seconds);
    Require(std::memcmp(a.board, b.board, sizeof a.board) == 0);
    for (int32_t i = 0; i < NextBallCount; i++) {
        Require(a.next[i] / 10 == b.next[i] / 10);
        if (room) Require(a.next[i] == b.next[i]);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartFuzzInput();
    ResetSettings();
    std::memset(&undoSnapshot, 0, sizeof undoSnapshot);
    StartRunningGame();
    GameState before = game;
    int32_t length = size > static_cast<size_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(size);

    SavedGameRecord record;
    int32_t refused = DecodeSavedGame(data, length, &record);
    ResumeSavedGameBytes(data, length);
    RequirePlayableGame();
    if (refused) {
        Require(SameGame(game, before));
        Require(ElapsedSeconds() == 500);
        return 0;
    }

    // The record is the file's first 100 bytes, and the running game is the record.
    uint8_t bytes[SavedGameSize];
    EncodeSavedGame(record, bytes);
    Require(std::memcmp(bytes, data, SavedGameSize) == 0);
    int32_t room = HasRoomForNextBalls();
    Require(std::memcmp(game.board, record.board, sizeof game.board) == 0);
    Require(game.score == record.score && game.gameType == record.gameType);
    Require(ElapsedSeconds() == record.seconds);

    // Saved again, it reads back as the same game.
    EncodeRunningGame(bytes);
    SavedGameRecord again;
    Require(DecodeSavedGame(bytes, SavedGameSize, &again) == 0);
    RequireSameRecord(record, again, room);
    RequireATurnKeepsItResumable();
    return 0;
}

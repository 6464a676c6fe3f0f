// saved_game_test.cpp: saving, loading, the quick-save slot and resuming, with the redraw that follows.
#include <cstdio>
#include <cstring>

#include "engine/game_random.h"
#include "engine/game_record.h"
#include "engine/game_state.h"
#include "engine/seams.h"
#include "records/file_layer.h"
#include "records/record_file.h"
#include "records/saved_game.h"
#include "records/step_back.h"
#include "tests/records/records_fixture.h"
#include "tests/records/scripted_record_services.h"
#include "tests/support/outward_recorder.h"

using SavedGame = RecordsTest;

namespace {
// A Squares game with 1234 points and 70000 s on the clock; next balls colour 4 at (7, 2), 6 at (8, 8),
// 0 at (0, 0), each on an empty cell; balls 2 at (1, 0), 6 at (8, 0), 0 at (4, 4), 5 at (7, 8).
void SetSampleGame()
{
    ClearGameBoard();
    game.gameType = GameSquares;
    game.score = 1234;
    game.next[0] = NextBall{4, 7, 2};
    game.next[1] = NextBall{6, 8, 8};
    game.next[2] = NextBall{0, 0, 0};
    game.board[1] = 2;
    game.board[8] = 6;
    game.board[40] = 0;
    game.board[79] = 5;
    StartClock(70000);
}

Bytes SampleFile()
{
    Bytes bytes(100, 255);
    bytes[0] = 1;
    PutLe32(bytes, 1, 1234);
    PutLe32(bytes, 5, 254);
    PutLe32(bytes, 9, 806);
    PutLe32(bytes, 13, 0);
    PutLe16(bytes, 17, 4464);
    bytes[19 + 1] = 2;
    bytes[19 + 8] = 6;
    bytes[19 + 40] = 0;
    bytes[19 + 79] = 5;
    return bytes;
}

// Another running game, to tell whether a load changed anything.
void SetOtherGame()
{
    ClearGameBoard();
    game.board[10] = 3;
    game.gameType = GameLines;
    game.score = 7;
    game.next[0] = NextBall{1, 1, 1};
    game.next[1] = NextBall{2, 2, 2};
    game.next[2] = NextBall{3, 3, 3};
    game.running = 1;
    StartClock(500);
}

bool IsOtherGame()
{
    for (int32_t i = 0; i < CellCount; i++)
        if (game.board[i] != (i == 10 ? 3 : EmptyCell)) return false;
    return game.gameType == GameLines && game.score == 7 && game.next[0].color == 1 && game.next[2].row == 3;
}

}  // namespace

TEST_F(SavedGame, SavingWritesTheHundredBytesOfTheRunningGame)
{
    std::string path = ScratchPath("sample.orv");
    WriteFileBytes(path, Bytes(300, 1));
    SetSampleGame();
    BeginRecordAtPosition(gameRecord, 12345);
    EXPECT_EQ(SaveGameFile(path.c_str()), 0);
    // Saving onto an existing file replaces it: the 100 bytes of the old kind, then the game's record.
    Bytes bytes = ReadFileBytes(path);
    ASSERT_GT(bytes.size(), 100u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 100), SampleFile());
    std::string record = WriteRecordText(gameRecord, game.score);
    EXPECT_EQ(std::string(bytes.begin() + 100, bytes.end()), record);
    std::remove(path.c_str());
}

TEST_F(SavedGame, LoadingAFileGivesBackTheGameAndItsTimeModulo65536)
{
    std::string path = ScratchPath("load.orv");
    WriteFileBytes(path, SampleFile());
    SetOtherGame();
    // The game before was waiting for room to announce its next balls; the loaded ones are announced.
    game.choosingNext = 1;
    quickSaveSlot.seconds = 321;
    SetStepBackAvailable(1);
    ResetRecorder();
    ResumeGame(path.c_str());
    EXPECT_EQ(game.gameType, GameSquares);
    EXPECT_EQ(game.score, 1234);
    EXPECT_EQ(game.next[0].color, 4);
    EXPECT_EQ(game.next[0].col, 7);
    EXPECT_EQ(game.next[0].row, 2);
    EXPECT_EQ(game.next[1].col, 8);
    EXPECT_EQ(game.next[1].row, 8);
    EXPECT_EQ(game.board[1], 2);
    EXPECT_EQ(game.board[79], 5);
    EXPECT_EQ(game.board[0], EmptyCell);
    EXPECT_EQ(ElapsedSeconds(), 4464u);
    EXPECT_EQ(StepBackAvailable(), 0);
    ExpectWholeRedraw(RecordedOps(), true);
    EXPECT_EQ(game.choosingNext, 0);
    // The loaded time has a field of its own: the slot keeps its seconds.
    EXPECT_EQ(quickSaveSlot.seconds, 321u);
    std::remove(path.c_str());
}

TEST_F(SavedGame, AShortOrDamagedFileIsNotLoadedButTheResumeGoesOn)
{
    struct Case {
        const char* what;
        int32_t length;
        int32_t offset;  // -1: nothing changed
        uint8_t value;
    };
    const Case cases[] = {
        {"empty", 0, -1, 0},          {"99 bytes", 99, -1, 0},          {"game type 3", 100, 0, 3},
        {"colour 9 next", 100, 5, 9}, {"board byte 200", 100, 60, 200}, {"negative score", 100, 4, 0x80},
    };
    std::string path = ScratchPath("bad.orv");
    for (const Case& c : cases) {
        Bytes bytes = SampleFile();
        if (c.offset >= 0) bytes[static_cast<size_t>(c.offset)] = c.value;
        bytes.resize(static_cast<size_t>(c.length));
        WriteFileBytes(path, bytes);
        SetOtherGame();
        SetStepBackAvailable(1);
        ResetRecorder();
        fakeTick = 9000;
        StartClock(500);
        uint32_t now = fakeTick;
        ResumeGame(path.c_str());
        EXPECT_TRUE(IsOtherGame()) << c.what;
        EXPECT_EQ(game.lastActionTick, now) << c.what;
        EXPECT_EQ(StepBackAvailable(), 0) << c.what;
        SCOPED_TRACE(c.what);
        ExpectWholeRedraw(RecordedOps(), true);
        // The clock goes on from where the game stood.
        EXPECT_EQ(ElapsedSeconds(), 500u) << c.what;
    }
    std::remove(path.c_str());

    // A file that is gone by the time it is opened behaves the same.
    SetOtherGame();
    ResumeGame(ScratchPath("gone.orv").c_str());
    EXPECT_TRUE(IsOtherGame());
}

TEST_F(SavedGame, ACancelledOpenDialogOnlyRestartsTheIdleCountdown)
{
    SetOtherGame();
    game.running = 0;
    SetStepBackAvailable(1);
    ResetRecorder();
    fakeTick = 4242;
    ResumeGame(nullptr);
    EXPECT_EQ(game.running, 1);
    EXPECT_EQ(game.lastActionTick, 4242u);
    EXPECT_TRUE(IsOtherGame());
    EXPECT_EQ(StepBackAvailable(), 1);
    EXPECT_EQ(recordedCount, 0);
    EXPECT_EQ(SaveGameFile(nullptr), 1);
    LoadGameFile(nullptr);
    EXPECT_TRUE(IsOtherGame());
}

TEST_F(SavedGame, AFailedSaveKeepsTheOldFile)
{
    std::string path = ScratchPath("keep.orv");
    Bytes old = SampleFile();
    WriteFileBytes(path, old);
    SetOtherGame();
    SetFailingWrite(1);
    EXPECT_EQ(SaveGameFile(path.c_str()), 1);
    EXPECT_EQ(ReadFileBytes(path), old);
    EXPECT_FALSE(FileExists(path + ".new"));
    SetFailingWrite(0);
    std::string nowhere = ScratchPath("no-such-folder/game.orv");
    EXPECT_EQ(SaveGameFile(nowhere.c_str()), 1);
    EXPECT_FALSE(FileExists(nowhere));
    std::remove(path.c_str());
}

TEST_F(SavedGame, NextBallsWaitingForRoomAreSavedOnFreeCells)
{
    // A board that was full to the brim: the last turn filled cells 0, 1 and 2 and had no room to announce
    // new next balls, then a shape went and freed cells 10, 20, 30 and 40. The next balls still stand on
    // the cells they filled (and on 20, which is free again).
    for (int32_t& cell : game.board) cell = 3;
    for (int32_t cell : {10, 20, 30, 40}) game.board[cell] = EmptyCell;
    game.next[0] = NextBall{1, 0, 0};
    game.next[1] = NextBall{2, 2, 2};
    game.next[2] = NextBall{4, 1, 0};
    game.choosingNext = 1;
    game.gameType = GameBlocks;
    NextBall running[3] = {game.next[0], game.next[1], game.next[2]};

    // Next 1 keeps its free cell; the others take the first free cells left: 10 (1,1) and 30 (3,3).
    const int32_t packed[3] = {1 + 10 * 1 + 90 * 1, 2 + 10 * 2 + 90 * 2, 4 + 10 * 3 + 90 * 3};
    std::string path = ScratchPath("waiting.orv");
    ASSERT_EQ(SaveGameFile(path.c_str()), 0);
    Bytes bytes = ReadFileBytes(path);
    ASSERT_GT(bytes.size(), 100u);
    for (int32_t i = 0; i < 3; i++) EXPECT_EQ(GetLe32(bytes, 5 + 4 * i), packed[i]) << i;
    QuickSave();
    EXPECT_EQ(quickSaveSlot.next[0], packed[0] + 2000);
    EXPECT_EQ(quickSaveSlot.next[1], packed[1]);
    EXPECT_EQ(quickSaveSlot.next[2], packed[2]);
    // The running game is not changed by saving it.
    for (int32_t i = 0; i < 3; i++) {
        EXPECT_EQ(game.next[i].col, running[i].col) << i;
        EXPECT_EQ(game.next[i].row, running[i].row) << i;
    }

    // Both load, with the balls announced where they were written.
    SetOtherGame();
    ResumeGame(path.c_str());
    EXPECT_EQ(game.board[0], 3);
    EXPECT_EQ(game.next[2].col, 3);
    EXPECT_EQ(game.next[2].row, 3);
    EXPECT_EQ(game.choosingNext, 0);
    SetOtherGame();
    ResumeGame("*");
    EXPECT_EQ(game.gameType, GameBlocks);
    EXPECT_EQ(game.next[0].col, 1);
    EXPECT_EQ(game.next[0].row, 1);
    std::remove(path.c_str());
}

TEST_F(SavedGame, WithoutRoomTheNextBallsAreSavedWhereTheyStand)
{
    // Two free cells: no room to announce three balls, so they stay on the cells they filled.
    for (int32_t& cell : game.board) cell = 5;
    game.board[50] = EmptyCell;
    game.board[60] = EmptyCell;
    game.next[0] = NextBall{0, 0, 0};
    game.next[1] = NextBall{1, 1, 0};
    game.next[2] = NextBall{2, 2, 0};
    std::string path = ScratchPath("brim.orv");
    ASSERT_EQ(SaveGameFile(path.c_str()), 0);
    Bytes bytes = ReadFileBytes(path);
    ASSERT_GT(bytes.size(), 100u);
    EXPECT_EQ(GetLe32(bytes, 5), 0);
    EXPECT_EQ(GetLe32(bytes, 9), 11);
    EXPECT_EQ(GetLe32(bytes, 13), 22);
    SetOtherGame();
    ResumeGame(path.c_str());
    EXPECT_EQ(game.board[0], 5);
    EXPECT_EQ(game.board[50], EmptyCell);
    std::remove(path.c_str());
}

TEST_F(SavedGame, QuickSaveFoldsTheGameTypeIntoTheFirstNextBall)
{
    SetSampleGame();
    game.gameType = GameBlocks;
    QuickSave();
    EXPECT_EQ(quickSaveSlot.next[0], 254 + 2000);
    EXPECT_EQ(quickSaveSlot.next[1], 806);
    EXPECT_EQ(quickSaveSlot.next[2], 0);
    EXPECT_EQ(quickSaveSlot.score, 1234);
    EXPECT_EQ(quickSaveSlot.seconds, 70000u);
    EXPECT_EQ(quickSaveSlot.board[8], 6);

    // Restoring twice gives the same game twice; the slot stays filled.
    for (int32_t round = 0; round < 2; round++) {
        SetOtherGame();
        ResumeGame("*");
        EXPECT_EQ(game.gameType, GameBlocks) << round;
        EXPECT_EQ(game.next[0].color, 4) << round;
        EXPECT_EQ(game.next[0].col, 7) << round;
        EXPECT_EQ(game.next[0].row, 2) << round;
        EXPECT_EQ(game.score, 1234) << round;
        EXPECT_EQ(game.board[40], 0) << round;
        EXPECT_EQ(ElapsedSeconds(), 70000u) << round;
    }
    EXPECT_EQ(quickSaveSlot.next[0], 2254);
}

TEST_F(SavedGame, TheFirstRunSlotSpellsTwoLettersOfColourZero)
{
    SetOtherGame();
    ResetRecorder();
    ResumeGame("*");
    int32_t balls = 0;
    for (int32_t cell : game.board) {
        EXPECT_TRUE(cell == EmptyCell || cell == 0);
        if (cell == 0) balls++;
    }
    EXPECT_EQ(balls, 28);
    const int32_t announced[3][2] = {{0, 0}, {3, 0}, {4, 0}};
    for (int32_t i = 0; i < 3; i++) {
        EXPECT_EQ(game.next[i].color, 0);
        EXPECT_EQ(game.next[i].col, announced[i][0]);
        EXPECT_EQ(game.next[i].row, announced[i][1]);
        EXPECT_EQ(game.board[CellIndex(announced[i][0], announced[i][1])], EmptyCell);
    }
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(game.gameType, GameLines);
    EXPECT_EQ(ElapsedSeconds(), 0u);
    ExpectWholeRedraw(RecordedOps(), true);
}

TEST_F(SavedGame, ASlotWithAValueTheGameCannotHoldIsNotRestored)
{
    struct Case {
        const char* what;
        int32_t field;  // 0 next[0], 1 next[1], 2 a board cell, 3 score, 4 seconds
        int32_t value;
    };
    const Case cases[] = {
        {"game type 3", 0, 3000},        {"negative first next", 0, -1}, {"first next colour 8", 0, 1008},
        {"first next 807", 0, 807},      {"next 807", 1, 807},           {"next colour 7", 1, 17},
        {"board cell 7", 2, 7},          {"board cell -2", 2, -2},       {"negative score", 3, -5},
        {"seconds beyond int32", 4, -1},
    };
    for (const Case& c : cases) {
        ResetQuickSaveSlot();
        if (c.field == 0) quickSaveSlot.next[0] = c.value;
        if (c.field == 1) quickSaveSlot.next[1] = c.value;
        if (c.field == 2) quickSaveSlot.board[50] = c.value;
        if (c.field == 3) quickSaveSlot.score = c.value;
        if (c.field == 4) quickSaveSlot.seconds = static_cast<uint32_t>(c.value);
        QuickSaveSlot kept = quickSaveSlot;
        SetOtherGame();
        ResetRecorder();
        ResumeGame("*");
        EXPECT_TRUE(IsOtherGame()) << c.what;
        SCOPED_TRACE(c.what);
        ExpectWholeRedraw(RecordedOps(), true);
        EXPECT_EQ(std::memcmp(&kept, &quickSaveSlot, sizeof kept), 0) << c.what << ": the slot is carried";
    }
}

TEST_F(SavedGame, ASlotHoldingAPositionNoGameCanReachIsNotRestored)
{
    // The first-run slot announces its balls at cells 0, 3 and 4; cells 10 and 11 hold balls.
    struct Case {
        const char* what;
        int32_t next[3];  // -1: the first-run slot's
        int32_t fullBoard;
    };
    const Case cases[] = {
        {"two next balls on one cell", {-1, 0, -1}, 0},
        {"the type-carrying next ball shares a cell", {2000 + 40, -1, -1}, 0},
        {"a next ball on a ball", {-1, -1, 10 + 10 * 10}, 0},
        {"a board without an empty cell", {-1, -1, -1}, 1},
    };
    for (const Case& c : cases) {
        ResetQuickSaveSlot();
        for (int32_t i = 0; i < 3; i++)
            if (c.next[i] >= 0) quickSaveSlot.next[i] = c.next[i];
        if (c.fullBoard) {
            for (int32_t& cell : quickSaveSlot.board) cell = 4;
        }
        QuickSaveSlot kept = quickSaveSlot;
        SetOtherGame();
        ResetRecorder();
        ResumeGame("*");
        EXPECT_TRUE(IsOtherGame()) << c.what;
        SCOPED_TRACE(c.what);
        ExpectWholeRedraw(RecordedOps(), true);
        EXPECT_EQ(std::memcmp(&kept, &quickSaveSlot, sizeof kept), 0) << c.what << ": the slot is carried";

        // At start-up a refused slot starts a new game, as it always has.
        std::memset(&game, 0, sizeof game);
        ResumeGame("*");
        EXPECT_EQ(game.running, 1) << c.what;
        EXPECT_EQ(game.score, 0) << c.what;
        EXPECT_TRUE(HasRoomForNextBalls()) << c.what;
    }
}

TEST_F(SavedGame, AFullBoardGetsNewNextColoursInsteadOfItsStoredOnes)
{
    // Two empty cells only, and the next balls on the cells they have just filled, as a running game
    // that had no room to announce new ones keeps them.
    for (int32_t& cell : quickSaveSlot.board) cell = 5;
    quickSaveSlot.board[0] = EmptyCell;
    quickSaveSlot.board[1] = EmptyCell;
    quickSaveSlot.next[0] = 20;
    quickSaveSlot.next[1] = 30;
    quickSaveSlot.next[2] = 40;
    ResetRecorder();
    ResumeGame("*");
    // The resumed game draws from a new seed of its own: its first announcement, turn 1.
    EXPECT_EQ(game.turn, 1u);
    GameState resumed = game;
    StartGameGenerator(resumed.seed);
    StartNextTurn();
    for (int32_t i = 0; i < NextBallCount; i++) EXPECT_EQ(resumed.next[i].color, DrawColour()) << i;
    game = resumed;
    // Its record starts at the position resumed, before those colours.
    EXPECT_EQ(gameRecord.fromPosition, 1);
    EXPECT_EQ(gameRecord.seed, game.seed);
    EXPECT_EQ(gameRecord.start.next[1], 30);
    ExpectWholeRedraw(RecordedOps(), false);
}

TEST_F(SavedGame, ResumingClearsTheSelection)
{
    SetOtherGame();
    game.selected = 1;
    game.selectedCol = 1;
    game.selectedRow = 1;
    ResumeGame("*");
    EXPECT_EQ(game.selected, 0);
}

TEST_F(SavedGame, ARefusedSlotAtStartUpStartsANewGameOfTheDefaultType)
{
    // Start-up: no game has run yet, the board is still all zero.
    std::memset(&game, 0, sizeof game);
    quickSaveSlot.board[7] = 12;
    settings.defaultGameType = GameBlocks;
    SetStepBackAvailable(1);
    ResumeGame("*");
    EXPECT_EQ(game.running, 1);
    EXPECT_EQ(game.gameType, GameBlocks);
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(StepBackAvailable(), 0);
    int32_t balls = 0;
    for (int32_t cell : game.board) {
        EXPECT_TRUE(cell == EmptyCell || (cell >= 0 && cell < ColorCount));
        if (cell != EmptyCell) balls++;
    }
    EXPECT_GT(balls, 0);
    EXPECT_LT(balls, 10);
}

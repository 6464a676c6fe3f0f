// hint_test.cpp: Hint on the real rules and the recording double: the ball selected and the target framed,
// Space or a click there making the move, any other click going on as usual, the count, a game that goes
// on exactly as it would have without the hint, and input during the search cancelling it.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/game_random.h"
#include "engine/game_state.h"
#include "engine/move.h"
#include "engine/turn.h"
#include "game/board_input.h"
#include "game/flow_state.h"
#include "game/hint_command.h"
#include "tests/engine/engine_fixture.h"

namespace {

constexpr int32_t BoardX = 10;
constexpr int32_t BoardY = 20;
constexpr int32_t Pitch = 40;
constexpr int32_t Tile = 36;

uint32_t PixelX(int32_t col) { return static_cast<uint32_t>(BoardX + col * Pitch + Tile / 2); }
uint32_t PixelY(int32_t row) { return static_cast<uint32_t>(BoardY + row * Pitch + Tile / 2); }

// Four balls of colour 0 in the top row wait for the fifth, which only the ball at (0, 8) can bring.
const char* const LineWaiting = "0000....."
                                "........."
                                "....1...."
                                "........."
                                "...2....."
                                "........."
                                "........."
                                "........."
                                "0........";

class Hint : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        SetRecordedBoardGeometry(BoardX, BoardY, Pitch, Tile);
        flow.cursor = KeyboardCursor{};
        game.running = 1;
        game.next[0] = NextBall{4, 1, 6};
        game.next[1] = NextBall{5, 4, 5};
        game.next[2] = NextBall{6, 7, 4};
        SetBoard(LineWaiting);
    }
};

// The hint timer's seam: whether the front end would tick it.
int32_t hintTimerRunning = 0;

// Hint asked and its timer ticked until the search ends; 1 when a search started.
int32_t AskHint()
{
    int32_t started = ShowHint();
    for (int32_t tick = 0; hintTimerRunning && tick < 100000; tick++) RunHintTick();
    return started;
}

bool SameGame(const GameState& a, const GameState& b)
{
    for (int32_t i = 0; i < NextBallCount; ++i) {
        if (a.next[i].color != b.next[i].color || a.next[i].col != b.next[i].col || a.next[i].row != b.next[i].row)
            return false;
    }
    return std::memcmp(a.board, b.board, sizeof a.board) == 0 && a.score == b.score && a.gameType == b.gameType &&
           a.running == b.running && a.selected == b.selected;
}

}  // namespace

void RunHintTimer(int32_t running) { hintTimerRunning = running; }

TEST_F(Hint, SelectsTheBallAndFramesTheTargetAndSpaceMakesTheMove)
{
    ASSERT_EQ(AskHint(), 1);
    EXPECT_EQ(game.selected, 1);
    EXPECT_EQ(game.selectedCol, 0);
    EXPECT_EQ(game.selectedRow, 8);
    EXPECT_EQ(game.jumpColor, 0);
    EXPECT_EQ(game.hintsTaken, 1);
    std::vector<OutwardCall> frames = CallsOf(OpShowBoardCursor);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].a, 4);
    EXPECT_EQ(frames[0].b, 0);
    // The ball jumps as a selected ball does.
    AdvanceJump();
    EXPECT_EQ(CallsOf(OpDrawBall).back().a, 0);
    EXPECT_EQ(CallsOf(OpDrawBall).back().b, 8);

    EXPECT_EQ(HandleKey(KEY_SPACE), 1);
    EXPECT_EQ(game.score, 5);
    EXPECT_EQ(CountBalls(), 2) << "the line went, and no next balls came";
    EXPECT_EQ(game.selected, 0);
}

TEST_F(Hint, AClickOnTheTargetMakesTheMoveAndAClickElsewhereGoesOnAsUsual)
{
    ASSERT_EQ(AskHint(), 1);
    HandleBoardPress(PixelX(4), PixelY(0));
    EXPECT_EQ(game.score, 5);

    SetUp();
    ASSERT_EQ(AskHint(), 1);
    // Another ball: it is selected instead, as any click on a ball would; the frame goes with the press.
    HandleBoardPress(PixelX(4), PixelY(2));
    EXPECT_EQ(game.selected, 1);
    EXPECT_EQ(game.selectedCol, 4);
    EXPECT_EQ(game.selectedRow, 2);
    EXPECT_EQ(flow.cursor.shown, 0);
    EXPECT_EQ(CountCalls(OpHideBoardCursor), 1);
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(game.hintsTaken, 1);
}

TEST_F(Hint, CountsEachHintUntilANewGame)
{
    for (int32_t i = 1; i <= 3; i++) {
        ASSERT_EQ(AskHint(), 1);
        EXPECT_EQ(game.hintsTaken, i);
    }
    NewGame(GameLines);
    EXPECT_EQ(game.hintsTaken, 0);
}

TEST_F(Hint, GivesNoneWithoutARunningGameOrAMove)
{
    game.running = 0;
    EXPECT_EQ(AskHint(), 0);
    game.running = 1;
    for (int32_t row = 0; row < BoardSize; row++)
        for (int32_t col = 0; col < BoardSize; col++) game.board[CellIndex(col, row)] = (col + 3 * row) % 7;
    EXPECT_EQ(AskHint(), 0);
    EXPECT_EQ(game.hintsTaken, 0);
    EXPECT_EQ(game.selected, 0);
    EXPECT_EQ(recordedCount, 0) << "nothing drawn";
}

TEST_F(Hint, LeavesTheGamesRandomNumbersWhereTheyWere)
{
    // A position where the best move scores nothing, so the turn places balls and draws new ones.
    SetBoard("01....2.."
             "........."
             "..3...4.."
             "........."
             "5...6...."
             "........."
             ".0.....1."
             "........."
             "...2...3.");
    StartGameGenerator(4242);
    const GameState start = game;

    // Nothing the hint does draws from the game's own generator.
    ASSERT_EQ(AskHint(), 1);
    EXPECT_EQ(game.turn, start.turn);
    EXPECT_EQ(game.colourDraws, start.colourDraws);
    EXPECT_EQ(game.cellDraws, start.cellDraws);
    int32_t from = CellIndex(game.selectedCol, game.selectedRow);
    int32_t to = CellIndex(flow.cursor.col, flow.cursor.row);
    EXPECT_EQ(HandleKey(KEY_ENTER), 1);
    const GameState withHint = game;
    EXPECT_GT(withHint.turn, start.turn) << "the turn drew its next balls";

    // The same move clicked without a hint, from the same start: the same balls, the same draws.
    ResetRecorder();
    game = start;
    HandleCellClick(from % BoardSize, from / BoardSize);
    HandleCellClick(to % BoardSize, to / BoardSize);
    EXPECT_TRUE(SameGame(game, withHint));
    EXPECT_EQ(game.colourDraws, withHint.colourDraws);
    EXPECT_EQ(game.cellDraws, withHint.cellDraws);
}

TEST_F(Hint, InputDuringTheSearchCancelsItAndGoesOnAsUsualButEscape)
{
    struct Case {
        const char* name;
        int32_t isEscape;
        int32_t spent;
    };
    const Case cases[] = {{"Escape only cancels", 1, 1}, {"another key or a click goes on", 0, 0}};
    for (const Case& c : cases) {
        SetUp();
        ASSERT_EQ(ShowHint(), 1) << c.name;
        EXPECT_EQ(HintSearching(), 1) << c.name;
        EXPECT_EQ(hintTimerRunning, 1) << c.name << ": the search runs on the hint timer";
        EXPECT_EQ(CancelHintForInput(c.isEscape), c.spent) << c.name;
        EXPECT_EQ(HintSearching(), 0) << c.name;
        EXPECT_EQ(hintTimerRunning, 0) << c.name;
        if (!c.spent) HandleBoardPress(PixelX(4), PixelY(2));
        // A tick that was already queued shows nothing.
        RunHintTick();
        EXPECT_EQ(game.hintsTaken, 0) << c.name;
        EXPECT_EQ(CountCalls(OpShowBoardCursor), 0) << c.name;
        EXPECT_EQ(game.selected, c.spent ? 0 : 1) << c.name;
        if (!c.spent) {
            EXPECT_EQ(game.selectedRow, 2) << c.name << ": the click selected its ball as usual";
        }
    }
    // Without a search no input is taken.
    EXPECT_EQ(CancelHintForInput(1), 0);
}

TEST_F(Hint, EndsWithoutAHintWhenTheGameChangesDuringTheSearch)
{
    ASSERT_EQ(ShowHint(), 1);
    // A ball the idle clock dropped meanwhile: the search was for another board.
    game.board[CellIndex(8, 8)] = 3;
    RunHintTick();
    EXPECT_EQ(HintSearching(), 0);
    EXPECT_EQ(hintTimerRunning, 0);
    EXPECT_EQ(game.hintsTaken, 0);
    EXPECT_EQ(game.selected, 0);
}

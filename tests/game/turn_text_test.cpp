// turn_text_test.cpp: a turn told in words, on the real rules: a click's before and after from the engine
// itself (selection, a move, shapes of each game type, balls that came in and went at once), the frame's
// cell, and the status as far as the hint option shows the next balls.
#include <gtest/gtest.h>

#include <cctype>

#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/move.h"
#include "engine/turn.h"
#include "game/turn_text.h"
#include "tests/engine/engine_fixture.h"

namespace {

// Column and row count from 0, column first, the order HandleCellClick and DescribeClick take
// them: {8, 0} is I1 and {0, 8} is A9.
struct Click {
    int32_t col;
    int32_t row;
};

// One turn on the real engine. The cases fill the fields by position, so a field added or moved
// here has to be added or moved in every entry.
struct TurnCase {
    // Also becomes part of the test's name, so no two cases may have names that differ only in
    // punctuation or spaces.
    const char* name;
    uint8_t gameType;
    // Nine rows from the top, nine cells each: a digit is a colour, a dot an empty cell. In the
    // first case the 5 is the fifth character of the fifth group, which is E5.
    const char* board;
    // Colour, column, row: {6, 0, 8} is orange at A9. The text names new balls in board order, not
    // in this one: yellow at I9 stands before orange at H9 in one case, yet H9 is told first.
    NextBall next[NextBallCount];
    // The score before the first click; with 115 here, a line of 5 worth 5 points ends the text
    // with "Score 120."
    int32_t score;
    std::vector<Click> clicks;
    // What the last click says.
    const char* text;
};

// Colours: 0 red, 1 green, 2 blue, 3 yellow, 4 cyan, 5 magenta, 6 orange.
const TurnCase TurnCases[] = {
    {"a ball selected",
     GameLines,
     "......... ......... ......... ......... ....5.... ......... ......... ......... .........",
     {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}},
     0,
     {{4, 4}},
     "Magenta ball at E5 selected."},
    {"another ball selected",
     GameLines,
     "0........ ......... ......... ......... ....5.... ......... ......... ......... .........",
     {{1, 0, 8}, {2, 1, 8}, {3, 2, 8}},
     0,
     {{4, 4}, {0, 0}},
     "Red ball at A1 selected."},
    {"a move, and the next balls come in where they were announced",
     GameLines,
     "0........ ......... ......... ......... ......... ......... ......... ......... .........",
     {{1, 8, 0}, {2, 8, 1}, {6, 0, 8}},
     7,
     {{0, 0}, {4, 4}},
     "Red ball moved to E5. New balls: green at I1, blue at I2 and orange at A9."},
    {"a move that completes a line: no ball comes in",
     GameLines,
     "......... ......... ......... ......... 0000....6 ......... ......... ......... 0........",
     {{1, 8, 0}, {2, 8, 1}, {6, 0, 7}},
     115,
     {{0, 8}, {4, 4}},
     "Red ball moved to E5. Line of 5 removed, 5 points. Score 120."},
    {"a longer line scores more",
     GameLines,
     "......... ......... ......... ......... 0000.00.6 ......... ......... ......... 0........",
     {{1, 8, 0}, {2, 8, 1}, {6, 0, 7}},
     0,
     {{0, 8}, {4, 4}},
     "Red ball moved to E5. Line of 7 removed, 21 points. Score 21."},
    {"a ball that came in completes a line and goes with it",
     GameLines,
     "1........ ......... ......... ......... 2222..... ......... ......... ......... .........",
     {{2, 4, 4}, {3, 8, 8}, {6, 7, 8}},
     0,
     {{0, 0}, {0, 1}},
     "Green ball moved to A2. New balls: orange at H9 and yellow at I9. Line of 5 removed, 5 points. Score 5."},
    {"two colours at once",
     GameLines,
     "......... ......... 1111..... ......... 0000..... ......... ......... ......... 5........",
     {{1, 4, 2}, {0, 4, 4}, {6, 7, 8}},
     0,
     {{0, 8}, {8, 8}},
     "Magenta ball moved to I9. New balls: orange at H9. Lines of 5 and 5 removed, 10 points. Score 10."},
    {"a square",
     GameSquares,
     "......... ......... ......... ...33.... ...3....6 ......... ......... ......... 3........",
     {{1, 8, 0}, {2, 8, 1}, {6, 0, 7}},
     0,
     {{0, 8}, {4, 4}},
     "Yellow ball moved to E5. Square of 4 removed, 4 points. Score 4."},
    {"a block",
     GameBlocks,
     "......... ......... ......... .444..... .44.....6 .4....... ......... ......... 4........",
     {{1, 8, 0}, {2, 8, 1}, {6, 8, 2}},
     0,
     {{0, 8}, {3, 4}},
     "Cyan ball moved to D5. Block of 7 removed, 7 points. Score 7."},
    {"a line that empties the board: the announced balls come in after it",
     GameLines,
     "......... ......... ......... ......... 0000..... ......... ......... ......... 0........",
     {{1, 8, 0}, {2, 8, 1}, {6, 0, 7}},
     115,
     {{0, 8}, {4, 4}},
     "Red ball moved to E5. Line of 5 removed, 5 points. New balls: green at I1, blue at I2 and orange at A8. Score 120."},
    {"no way to the cell",
     GameLines,
     "0.1...... 11....... ......... ......... ......... ......... ......... ......... .........",
     {{1, 8, 0}, {2, 8, 1}, {6, 0, 7}},
     0,
     {{0, 0}, {8, 8}},
     "No way to I9."},
    {"a click on an empty cell with nothing selected",
     GameLines,
     "0........ ......... ......... ......... ......... ......... ......... ......... .........",
     {{1, 8, 0}, {2, 8, 1}, {6, 0, 7}},
     0,
     {{5, 5}},
     ""},
};

class TurnTextTest : public EngineTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnTextTest, SaysWhatTheClickDid)
{
    const TurnCase& c = GetParam();
    // No delays, because the view taken straight after a click must already show the finished
    // turn.
    settings.explodeDelay = settings.moveDelay = settings.appearDelay = 0;
    SetBoard(c.board);
    game.gameType = c.gameType;
    game.running = 1;
    game.score = c.score;
    // Fixed colours and cells for the announced balls, so that the expected text can name where
    // they come in.
    for (int32_t i = 0; i < NextBallCount; i++) game.next[i] = c.next[i];
    // Overwritten by each click, so only the last one is compared; the clicks before it just bring
    // the game into position.
    std::string text;
    for (const Click& click : c.clicks) {
        // Taken anew before each click: the text comes from comparing this snapshot with the game
        // afterwards.
        TurnView before = ViewOfGame();
        HandleCellClick(click.col, click.row);
        // The clicked cell goes along with the two views because a refused move puts no ball
        // there, yet its text still has to name it, as in "No way to I9."
        text = DescribeClick(before, ViewOfGame(), click.col, click.row, c.gameType);
    }
    EXPECT_EQ(text, c.text);
}

// GoogleTest accepts only letters, digits and underscores in a test name, so the case name is
// rewritten: "two colours at once" becomes two_colours_at_once.
INSTANTIATE_TEST_SUITE_P(Turns, TurnTextTest, ::testing::ValuesIn(TurnCases),
                         [](const ::testing::TestParamInfo<TurnCase>& param) {
                             std::string name;
                             // The cast matters because isalnum is undefined for negative values
                             // other than EOF, which a plain char can hold.
                             for (const char* p = param.param.name; *p; p++)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// A drop has no click and no moved ball, so DescribeDrop needs only the two views and the game
// type. The score is not set here: "Score 5." relies on the fixture starting it at 0.
TEST_F(EngineTest, AnIdleDropTellsTheBallsThatCameInAndTheShapeTheyMade)
{
    settings.explodeDelay = settings.moveDelay = settings.appearDelay = 0;
    SetBoard("......... ......... ......... ......... 1111..... ......... ......... ......... .........");
    game.gameType = GameLines;
    game.running = 1;
    // Green at E5 completes the four greens A5 to D5 and goes with them, so the text lists only
    // the other two balls as new.
    game.next[0] = {1, 4, 4};
    game.next[1] = {2, 0, 0};
    game.next[2] = {3, 8, 8};
    TurnView before = ViewOfGame();
    // Two views of an unchanged game give no text, not even "Time is up."
    EXPECT_EQ(DescribeDrop(before, ViewOfGame(), GameLines), "");
    EndTurn();
    EXPECT_EQ(DescribeDrop(before, ViewOfGame(), GameLines),
              "Time is up. New balls: blue at A1 and yellow at I9. Line of 5 removed, 5 points. Score 5.");
}

// The letter is the column and the number the row plus one; a cell or colour out of range gives an
// empty string.
TEST(TurnText, NamesEveryCellAndColourAndNothingOffTheBoard)
{
    EXPECT_EQ(CellName(0, 0), "A1");
    EXPECT_EQ(CellName(4, 4), "E5");
    EXPECT_EQ(CellName(8, 8), "I9");
    EXPECT_EQ(CellName(9, 0), "");
    EXPECT_EQ(CellName(0, -1), "");
    // Indexed by colour number, so the order must follow the colour constants.
    const char* names[] = {"red", "green", "blue", "yellow", "cyan", "magenta", "orange"};
    for (int32_t color = 0; color < ColorCount; color++) EXPECT_EQ(ColorName(color), names[color]);
    EXPECT_EQ(ColorName(EmptyCell), "");
    // ColorCount is one past the last colour.
    EXPECT_EQ(ColorName(ColorCount), "");
}

TEST(TurnText, TellsTheFramedCell)
{
    TurnView view{};
    // A zeroed board would be full of red balls, as colour 0 is red, so each cell has to be
    // emptied first.
    for (int32_t& cell : view.board) cell = EmptyCell;
    // Column 2, row 3 is C4; the selection below points at the same cell.
    view.board[CellIndex(2, 3)] = 6;
    view.selected = 1;
    view.selectedCol = 2;
    view.selectedRow = 3;
    EXPECT_EQ(DescribeCell(view, 2, 3), "C4, orange ball, selected.");
    EXPECT_EQ(DescribeCell(view, 8, 0), "I1, empty.");
    EXPECT_EQ(DescribeCell(view, 9, 0), "");
}

// Mode 0 leaves the next balls out, 2 gives their colours alone, and 1 and 3 add the cells. The
// best score is not part of the view and is passed separately.
TEST(TurnText, TellsTheNextBallsAsFarAsTheHintShowsThem)
{
    TurnView view{};
    view.score = 120;
    view.next[0] = {0, 0, 0};
    view.next[1] = {1, 4, 4};
    view.next[2] = {2, 8, 8};
    const struct {
        int32_t hintMode;
        const char* text;
    } cases[] = {
        {0, "Score 120. Best 300."},
        {1, "Score 120. Best 300. Next: red at A1, green at E5 and blue at I9."},
        {2, "Score 120. Best 300. Next: red, green and blue."},
        {3, "Score 120. Best 300. Next: red at A1, green at E5 and blue at I9."},
    };
    for (const auto& c : cases) EXPECT_EQ(DescribeStatus(view, 300, c.hintMode), c.text) << c.hintMode;
}

// No hints add nothing, one takes the singular and more the plural. The status gives them a
// sentence of their own, the result joins them to the score with a comma.
TEST(TurnText, TellsTheHintsTakenWithTheStatusAndTheResult)
{
    TurnView view{};
    view.score = 120;
    const struct {
        int32_t hints;
        const char* status;
        const char* result;
    } cases[] = {
        {0, "Score 120. Best 300.", "Score 120."},
        {1, "Score 120. Best 300. 1 hint taken.", "Score 120, 1 hint taken."},
        {2, "Score 120. Best 300. 2 hints taken.", "Score 120, 2 hints taken."},
    };
    for (const auto& c : cases) {
        view.hintsTaken = c.hints;
        // Hint mode 0 keeps the zeroed next balls out of the status.
        EXPECT_EQ(DescribeStatus(view, 300, 0), c.status);
        EXPECT_EQ(DescribeResult(120, c.hints), c.result);
    }
}

}  // namespace

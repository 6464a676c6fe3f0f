// turn_text.h: what a turn did, in words, for a player who follows the game by ear (the browser's live
// region): the ball moved, the shapes removed and their points, the balls that came in, the score, and
// the cell under the keyboard's frame. The colour and cell names are written here once.
#pragma once

#include <cstdint>
#include <string>

#include "engine/game_state.h"

// The board as the words need it, before and after one input.
struct TurnView {
    int32_t board[CellCount];
    NextBall next[NextBallCount];
    int32_t score;
    int32_t selected;
    int32_t selectedCol;
    int32_t selectedRow;
    int32_t hintsTaken;
};

// The running game's view (reads `game`).
TurnView ViewOfGame();

// The colour's name in lower case ("red"), "" for a value that is no colour. The names follow the
// default skin's seven hue families in their order.
std::string ColorName(int32_t color);

// A cell's name: its column's letter A..I from the left, its row's number 1..9 from the top ("E5" is the
// centre); "" off the board.
std::string CellName(int32_t col, int32_t row);

// The sentences of a click on (col, row) that turned `before` into `after` under the game type's shape
// rule, e.g. "Red ball moved to E5. Line of 5 removed, 5 points. Score 120."; "" when it changed nothing
// worth saying.
std::string DescribeClick(const TurnView& before, const TurnView& after, int32_t col, int32_t row, uint8_t gameType);

// The sentences of an idle drop (the announced balls come in when the player takes too long), e.g. "Time is
// up. New balls: red at A1, green at B2 and blue at C3."; "" when the board did not change.
std::string DescribeDrop(const TurnView& before, const TurnView& after, uint8_t gameType);

// The cell under the keyboard's frame and what it holds ("E5, red ball, selected." / "A1, empty.").
std::string DescribeCell(const TurnView& view, int32_t col, int32_t row);

// The status as text: the score, the best score and, as far as the hint option shows them, the next balls
// ("Score 120. Best 300. Next: red, green and blue.", with their cells when the markers show them).
// With hints taken, they follow the best score ("Best 300. 2 hints taken.").
std::string DescribeStatus(const TurnView& view, int32_t best, int32_t hintMode);

// A finished game's result: "Score 120.", "Score 120, 1 hint taken." or "Score 120, 2 hints taken.".
std::string DescribeResult(int32_t score, int32_t hintsTaken);

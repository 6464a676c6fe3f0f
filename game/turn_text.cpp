// turn_text.cpp: a turn told in words, from the board before and after the input, and the status as text.
#include "game/turn_text.h"

#include <cstring>

#include "presentation/status_displays.h"
#include "texts/text_catalogue.h"

namespace {

// The seven ball colours' names in the catalogue, in the skins' order (ball sheet rows 0..6): the colour
// alone ("red", in lists and cells) and as a sentence's subject ("Red ball").
// Rows of characters rather than pointers, here and below: the tables need no relocation and stay read-only.
constexpr char ColorNames[ColorCount][16] = {"colour.red",  "colour.green",   "colour.blue",  "colour.yellow",
                                             "colour.cyan", "colour.magenta", "colour.orange"};
constexpr char BallNames[ColorCount][16] = {"ball.red",  "ball.green",   "ball.blue",  "ball.yellow",
                                            "ball.cyan", "ball.magenta", "ball.orange"};

// Each game type's shapes removed: one colour's ("Line of 5") and more colours' ("Lines of 5 and 4").
constexpr char ShapeRemoved[GameTypeCount][24] = {"turn.removed.line", "turn.removed.square", "turn.removed.block"};
constexpr char ShapesRemoved[GameTypeCount][24] = {"turn.removed.lines", "turn.removed.squares", "turn.removed.blocks"};

std::string BallName(int32_t color) { return color >= 0 && color < ColorCount ? TextOf(BallNames[color]) : ""; }

int32_t At(const TurnView& view, int32_t col, int32_t row)
{
    return IsInsideBoard(col, row) ? view.board[CellIndex(col, row)] : EmptyCell;
}

// "a", "a and b", "a, b and c", by the catalogue's joiners: the last two by list.two, each before them
// by list.more.
std::string ListOf(const std::string* parts, int32_t count)
{
    if (count <= 0) return "";
    std::string text = parts[count - 1];
    if (count >= 2) text = TextFilled("list.two", {{"a", parts[count - 2]}, {"b", text}});
    for (int32_t i = count - 3; i >= 0; i--) text = TextFilled("list.more", {{"first", parts[i]}, {"rest", text}});
    return text;
}

// Two sentences one after the other (a space in most languages).
std::string Joined(const std::string& first, const std::string& then)
{
    if (first.empty()) return then;
    if (then.empty()) return first;
    return TextFilled("turn.join", {{"first", first}, {"then", then}});
}

// What the move, the shapes and the balls that came in did to the board: `moved` is the board as the move
// left it (before any shape or new ball), `after` what the player sees now.
std::string DescribeEnd(const TurnView& before, const int32_t* moved, const TurnView& after, uint8_t gameType)
{
    // The balls that came in: the next balls' cells, when the move left them empty, and any other cell that
    // was empty and holds a ball now (a next ball whose cell the move took lands elsewhere).
    bool cameIn[CellCount] = {};
    for (const NextBall& ball : before.next) {
        if (IsInsideBoard(ball.col, ball.row) && moved[CellIndex(ball.col, ball.row)] == EmptyCell) {
            cameIn[CellIndex(ball.col, ball.row)] = true;
        }
    }
    bool anyShown = false;
    for (int32_t i = 0; i < CellCount; i++) {
        if (moved[i] == EmptyCell && after.board[i] != EmptyCell) cameIn[i] = anyShown = true;
    }
    // A ball that came in and went with a shape is still counted in that shape, by its announced colour.
    int32_t cameColor[CellCount];
    for (int32_t i = 0; i < CellCount; i++) cameColor[i] = after.board[i];
    for (const NextBall& ball : before.next) {
        if (IsInsideBoard(ball.col, ball.row) && cameColor[CellIndex(ball.col, ball.row)] == EmptyCell) {
            cameColor[CellIndex(ball.col, ball.row)] = ball.color;
        }
    }

    int32_t removed[ColorCount] = {};
    int32_t removedCount = 0;
    const bool placed = anyShown || after.score == before.score;
    for (int32_t i = 0; i < CellCount; i++) {
        int32_t color = moved[i] != EmptyCell ? moved[i] : (placed && cameIn[i] ? cameColor[i] : EmptyCell);
        if (color >= 0 && color < ColorCount && after.board[i] == EmptyCell) {
            if (removed[color] == 0) removedCount++;
            removed[color]++;
        }
    }

    // A shape that empties the board brings the announced balls in at once, after it (none of them went with
    // it); otherwise the balls came in first and any shape went after them.
    bool emptied = removedCount > 0;
    for (int32_t i = 0; i < CellCount; i++) {
        if (moved[i] != EmptyCell && after.board[i] != EmptyCell) emptied = false;
        if (moved[i] == EmptyCell && cameIn[i] && after.board[i] == EmptyCell) emptied = false;
    }
    std::string cameInText;
    if (anyShown) {
        std::string parts[CellCount];
        int32_t count = 0;
        for (int32_t i = 0; i < CellCount; i++) {
            if (moved[i] == EmptyCell && after.board[i] != EmptyCell) {
                parts[count++] = TextFilled("turn.ball_at", {{"colour", ColorName(after.board[i])},
                                                             {"cell", CellName(i % BoardSize, i / BoardSize)}});
            }
        }
        cameInText = TextFilled("turn.new_balls", {{"list", ListOf(parts, count)}});
    }
    int32_t points = after.score - before.score;
    std::string removedText;
    if (removedCount > 0 && gameType < GameTypeCount) {
        std::string sizes[ColorCount];
        int32_t count = 0;
        for (int32_t color = 0; color < ColorCount; color++) {
            if (removed[color] > 0) sizes[count++] = std::to_string(removed[color]);
        }
        removedText = TextFilled(count == 1 ? ShapeRemoved[gameType] : ShapesRemoved[gameType],
                                 {{"sizes", ListOf(sizes, count)}, {"points", PluralFilled("turn.points", points)}});
    }
    std::string text = emptied ? Joined(removedText, cameInText) : Joined(cameInText, removedText);
    if (points != 0) text = Joined(text, TextFilled("turn.score", {{"score", std::to_string(after.score)}}));
    return text;
}

// "1 hint taken", "2 hints taken".
std::string HintsTaken(int32_t count) { return PluralFilled("hints.taken", count); }

}  // namespace

TurnView ViewOfGame()
{
    TurnView view{};
    std::memcpy(view.board, game.board, sizeof view.board);
    for (int32_t i = 0; i < NextBallCount; i++) view.next[i] = game.next[i];
    view.score = game.score;
    view.selected = game.selected;
    view.selectedCol = game.selectedCol;
    view.selectedRow = game.selectedRow;
    view.hintsTaken = game.hintsTaken;
    return view;
}

std::string ColorName(int32_t color) { return color >= 0 && color < ColorCount ? TextOf(ColorNames[color]) : ""; }

std::string CellName(int32_t col, int32_t row)
{
    if (!IsInsideBoard(col, row)) return "";
    return std::string(1, static_cast<char>('A' + col)) + std::to_string(row + 1);
}

std::string DescribeClick(const TurnView& before, const TurnView& after, int32_t col, int32_t row, uint8_t gameType)
{
    if (!IsInsideBoard(col, row)) return "";
    const int32_t fromCol = before.selectedCol;
    const int32_t fromRow = before.selectedRow;
    const int32_t color = At(before, fromCol, fromRow);
    // A selected ball that is no longer selected after a click on an empty cell has moved there.
    if (before.selected && !after.selected && color != EmptyCell && At(before, col, row) == EmptyCell) {
        int32_t moved[CellCount];
        std::memcpy(moved, before.board, sizeof moved);
        moved[CellIndex(col, row)] = color;
        moved[CellIndex(fromCol, fromRow)] = EmptyCell;
        return Joined(TextFilled("turn.moved", {{"ball", BallName(color)}, {"cell", CellName(col, row)}}),
                      DescribeEnd(before, moved, after, gameType));
    }
    if (after.selected && (!before.selected || after.selectedCol != fromCol || after.selectedRow != fromRow)) {
        return TextFilled("turn.selected", {{"ball", BallName(At(after, after.selectedCol, after.selectedRow))},
                                            {"cell", CellName(after.selectedCol, after.selectedRow)}});
    }
    if (before.selected && after.selected && At(before, col, row) == EmptyCell) {
        return TextFilled("turn.no_way", {{"cell", CellName(col, row)}});
    }
    return "";
}

std::string DescribeDrop(const TurnView& before, const TurnView& after, uint8_t gameType)
{
    if (std::memcmp(before.board, after.board, sizeof before.board) == 0) return "";
    return Joined(TextOf("turn.time_up"), DescribeEnd(before, before.board, after, gameType));
}

std::string DescribeCell(const TurnView& view, int32_t col, int32_t row)
{
    if (!IsInsideBoard(col, row)) return "";
    const int32_t color = At(view, col, row);
    const bool selected = view.selected && view.selectedCol == col && view.selectedRow == row;
    const char* name = color == EmptyCell ? "cell.empty" : selected ? "cell.ball.selected" : "cell.ball";
    return TextFilled(name, {{"cell", CellName(col, row)}, {"colour", ColorName(color)}});
}

std::string DescribeResult(int32_t score, int32_t hintsTaken)
{
    if (hintsTaken <= 0) return TextFilled("result.score", {{"score", std::to_string(score)}});
    return TextFilled("result.score_hints", {{"score", std::to_string(score)}, {"hints", HintsTaken(hintsTaken)}});
}

std::string DescribeStatus(const TurnView& view, int32_t best, int32_t hintMode)
{
    std::string text =
        TextFilled("status.score", {{"score", std::to_string(view.score)}, {"best", std::to_string(best)}});
    if (view.hintsTaken > 0) text = Joined(text, TextFilled("status.hints", {{"hints", HintsTaken(view.hintsTaken)}}));
    // The preview and the markers both show the colours; the markers also show the cells.
    if ((hintMode & (HintPreviewBit | HintMarkersBit)) == 0) return text;
    std::string parts[NextBallCount];
    for (int32_t i = 0; i < NextBallCount; i++) {
        const NextBall& ball = view.next[i];
        parts[i] = ColorName(ball.color);
        if (hintMode & HintMarkersBit)
            parts[i] = TextFilled("turn.ball_at", {{"colour", parts[i]}, {"cell", CellName(ball.col, ball.row)}});
    }
    return Joined(text, TextFilled("status.next", {{"list", ListOf(parts, NextBallCount)}}));
}

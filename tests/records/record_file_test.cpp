// record_file_test.cpp: the record file's text, read back whole, and hostile or damaged text refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/game_record.h"
#include "records/game_code.h"
#include "records/record_file.h"

namespace {

// A record of a Squares game: two moves, a step back, a drop, a hint and the end.
GameRecord SampleRecord()
{
    // Built through the same call the game uses, then filled by hand. Each test that calls this
    // gets its own copy and can change it freely.
    GameRecord record;
    BeginRecordAtSeed(record, 4242, GameSquares);
    // Fields are kind, from, to and seconds. A cell is 9 * row + column, written as a column
    // letter and a row digit from 1: 80 = 9 * 8 + 8 is i9, and 9 = 9 * 1 + 0 is a2. The events
    // that are no moves leave both cells at 0.
    const RecordEvent events[] = {{EventMove, 0, 80, 3}, {EventBack, 0, 0, 5},  {EventMove, 9, 10, 9},
                                  {EventDrop, 0, 0, 40}, {EventHint, 0, 0, 41}, {EventEnd, 0, 0, 77}};
    // Appends behind the count that BeginRecordAtSeed leaves. The count has to grow with the
    // array, because it is what tells how many entries are valid.
    for (const RecordEvent& event : events) record.events[record.count++] = event;
    return record;
}

std::string Code(uint8_t type, uint64_t seed)
{
    // The return below builds the string up to the first NUL, so the code and its terminator must
    // both fit in GameCodeSize.
    char code[GameCodeSize];
    FormatGameCode(type, seed, code);
    return code;
}

int32_t Read(const std::string& text, GameRecord* record, RecordReading* reading)
{
    // Passes the length instead of relying on a terminator, so a NUL inside the text reaches the
    // reader as an ordinary byte.
    return ReadRecordText(text.data(), static_cast<int32_t>(text.size()), record, reading);
}

}  // namespace

TEST(RecordFile, IsTextOneEventALine)
{
    std::string text = WriteRecordText(SampleRecord(), 31);
    // The whole text is compared, so one extra blank or line fails. The events other than moves
    // print their seconds alone: their from and to cells are not part of the text.
    EXPECT_EQ(text, "Orvanta game record 1\n"
                    "code " +
                        Code(GameSquares, 4242) +
                        "\n"
                        "type Squares\n"
                        "move a1 i9 3\n"
                        "back 5\n"
                        "move a2 b2 9\n"
                        "drop 40\n"
                        "hint 41\n"
                        "end 77\n"
                        "score 31\n");
}

TEST(RecordFile, ReadsBackWhatItWrote)
{
    GameRecord written = SampleRecord();
    std::string text = WriteRecordText(written, 31);
    GameRecord read;
    RecordReading reading;
    ASSERT_EQ(Read(text, &read, &reading), RecordReadOk);
    EXPECT_EQ(reading.statedScore, 31);
    EXPECT_EQ(reading.firstEventLine, 4);
    EXPECT_EQ(read.seed, 4242u);
    EXPECT_EQ(read.gameType, GameSquares);
    EXPECT_EQ(read.fromPosition, 0);
    // Fatal on a mismatch, so that the loop does not compare events that one of the records does
    // not have.
    ASSERT_EQ(read.count, written.count);
    for (int32_t i = 0; i < read.count; i++) {
        EXPECT_EQ(read.events[i].kind, written.events[i].kind) << i;
        EXPECT_EQ(read.events[i].from, written.events[i].from) << i;
        EXPECT_EQ(read.events[i].to, written.events[i].to) << i;
        EXPECT_EQ(read.events[i].seconds, written.events[i].seconds) << i;
    }
    // Windows line ends and an empty line after the score read the same.
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // The appended line end makes the empty line after the score.
    EXPECT_EQ(Read(crlf + "\r\n", &read, &reading), RecordReadOk);
    EXPECT_EQ(read.count, written.count);
}

TEST(RecordFile, KeepsTheStartOfAGameResumedWithoutItsRecord)
{
    GameRecord written;
    BeginRecordAtSeed(written, 99, GameBlocks);
    written.fromPosition = 1;
    for (int32_t& cell : written.start.board) cell = EmptyCell;
    written.start.board[40] = 6;
    written.start.board[0] = 0;
    // A next ball is packed as colour + 10 * column + 90 * row. 11 is colour 1 at column 1 of row
    // 0, 22 is colour 2 at column 2 of row 0, and 723 is colour 3 at column 0 of row 8. These are
    // cells 1, 2 and 72, which are empty on this board.
    written.start.next[0] = 1 + 10 * 1;
    written.start.next[1] = 2 + 10 * 2;
    written.start.next[2] = 3 + 90 * 8;
    written.start.score = 1234;
    written.start.seconds = 3600;
    std::string text = WriteRecordText(written, 1234);
    // The board is 81 characters in cell order: cell 0 holds colour 0, 39 dots cover cells 1 to
    // 39, the 6 is cell 40 and 40 dots cover cells 41 to 80. Colour 0 is a ball and must not turn
    // into a dot.
    const std::string line = "\nstart 0" + std::string(39, '.') + "6" + std::string(40, '.') + " 11 22 723 1234 3600\n";
    EXPECT_NE(text.find(line), std::string::npos) << text;
    GameRecord read;
    RecordReading reading;
    ASSERT_EQ(Read(text, &read, &reading), RecordReadOk);
    EXPECT_EQ(read.fromPosition, 1);
    EXPECT_EQ(std::memcmp(read.start.board, written.start.board, sizeof read.start.board), 0);
    EXPECT_EQ(read.start.next[2], 723);
    EXPECT_EQ(read.start.score, 1234);
    EXPECT_EQ(read.start.seconds, 3600u);
    EXPECT_EQ(reading.firstEventLine, 5);
}

TEST(RecordFile, RefusesWhatIsNoRecordAndNamesTheLineThatFails)
{
    const std::string head = "Orvanta game record 1\ncode " + Code(GameLines, 7) + "\ntype Lines\n";
    // Valid in itself: one ball on cell 40 and next balls on cells 0, 1 and 2. The case that puts
    // it behind an event therefore fails for its place and not for its contents.
    const std::string start = "start " + std::string(40, '.') + "1" + std::string(40, '.') + " 0 10 20 0 0\n";
    const struct {
        const char* what;
        // A std::string built with an explicit length can hold the NUL of one case; from a plain
        // literal it would end there.
        std::string text;
        int32_t failure;
        // Counted from 1 for a bad line, and 0 when the text as a whole is refused. A score that
        // is missing, empty or past 2147483647 refuses the whole text, while the same number in an
        // event blames that event's line.
        int32_t line;
    } cases[] = {
        {"empty", "", RecordNotARecord, 0},
        {"another file", "PK\x03\x04 not a record\n", RecordNotARecord, 0},
        {"a later version", "Orvanta game record 2\ncode " + Code(GameLines, 7) + "\ntype Lines\nscore 0\n",
         RecordNotARecord, 0},
        {"a code that fails its check", "Orvanta game record 1\ncode L1-2222-2223\ntype Lines\nscore 0\n",
         RecordNotARecord, 0},
        {"a type the code does not name",
         "Orvanta game record 1\ncode " + Code(GameLines, 7) + "\ntype Blocks\nscore 0\n", RecordNotARecord, 0},
        {"no score: cut short", head + "move a1 b1 0\n", RecordNotARecord, 0},
        {"cut inside the score", head + "score \n", RecordNotARecord, 0},
        {"an unknown event", head + "teleport a1 b1 0\nscore 0\n", RecordBadLine, 4},
        {"a cell off the board", head + "move a1 j1 0\nscore 0\n", RecordBadLine, 4},
        {"a move onto itself", head + "move c3 c3 0\nscore 0\n", RecordBadLine, 4},
        {"a second with a sign", head + "back -1\nscore 0\n", RecordBadLine, 4},
        {"a second past the clock", head + "drop 2147483648\nscore 0\n", RecordBadLine, 4},
        {"a padded number", head + "hint 007\nscore 0\n", RecordBadLine, 4},
        {"two blanks", head + "end  7\nscore 0\n", RecordBadLine, 4},
        {"a start that is not first", head + "back 1\n" + start + "score 0\n", RecordBadLine, 5},
        {"a start on a full board", head + "start " + std::string(81, '3') + " 0 10 20 0 0\nscore 0\n", RecordBadLine,
         4},
        {"a start with two balls on a cell", head + "start " + std::string(81, '.') + " 0 0 20 0 0\nscore 0\n",
         RecordBadLine, 4},
        {"a line past the limit", head + "hint " + std::string(400, '1') + "\nscore 0\n", RecordBadLine, 4},
        {"text after the score", head + "score 0\nmove a1 b1 0\n", RecordBadLine, 5},
        {"a NUL in a line", head + std::string("back 1\0\n", 8) + "score 0\n", RecordBadLine, 4},
        {"a score past the largest", head + "score 2147483648\n", RecordNotARecord, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameRecord record;
        RecordReading reading;
        EXPECT_EQ(Read(c.text, &record, &reading), c.failure);
        // The failure is both returned and stored in the reading, and the two must agree.
        EXPECT_EQ(reading.failure, c.failure);
        EXPECT_EQ(reading.line, c.line);
    }
}

TEST(RecordFile, ShowsOnlyPrintableCharactersOfTheLineThatFails)
{
    // Holds an escape byte and the byte 0xFF inside an otherwise readable line. Printed raw, the
    // sequence ESC [2J would clear an ANSI terminal.
    const std::string text =
        "Orvanta game record 1\ncode " + Code(GameLines, 7) + "\ntype Lines\nmove \x1b[2J\xff a1\nscore 0\n";
    GameRecord record;
    RecordReading reading;
    ASSERT_EQ(Read(text, &record, &reading), RecordBadLine);
    // Each unprintable byte becomes one question mark, and the printable rest of the escape
    // sequence stays.
    EXPECT_STREQ(reading.lineText, "move ?[2J? a1");
}

TEST(RecordFile, RefusesAFileTooLargeAndMoreEventsThanARecordHolds)
{
    const std::string head = "Orvanta game record 1\ncode " + Code(GameLines, 7) + "\ntype Lines\n";
    GameRecord record;
    RecordReading reading;
    // The line ends alone reach the limit, so the head puts the text over it.
    std::string huge = head + std::string(RecordFileLimit, '\n');
    EXPECT_EQ(Read(huge, &record, &reading), RecordNotARecord);
    std::string many = head;
    // The loop includes its bound and so adds one event more than the record can hold.
    for (int32_t i = 0; i <= RecordEventCapacity; i++) many += "hint 1\n";
    many += "score 0\n";
    // Makes sure that the refusal below comes from the number of events and not from the size of
    // the text.
    ASSERT_LE(many.size(), static_cast<size_t>(RecordFileLimit));
    EXPECT_EQ(Read(many, &record, &reading), RecordBadLine);
    EXPECT_EQ(reading.line, 4 + RecordEventCapacity);
}

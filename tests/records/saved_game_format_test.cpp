// saved_game_format_test.cpp: the 100 bytes of a saved game against a hand-made file, and hostile files.
#include <cstring>
#include <vector>

#include "records/saved_game_format.h"
#include "tests/records/records_fixture.h"

namespace {
// A Squares game with 1234 points, 4464 s on the clock, next balls (colour 4 at 7,2), (6 at 8,8), (0 at 0,0),
// each on an empty cell, and balls of colour 2 at (1,0), 6 at (8,0), 0 at (4,4), 5 at (7,8).
SavedGameRecord SampleRecord()
{
    SavedGameRecord record;
    record.gameType = 1;
    record.score = 1234;
    // Packed as colour + 10 * column + 90 * row: 4 + 70 + 180 = 254. The next line gives 6 + 80 +
    // 720 = 806, the largest value a next ball can have.
    record.next[0] = 4 + 10 * 7 + 90 * 2;
    record.next[1] = 6 + 10 * 8 + 90 * 8;
    record.next[2] = 0;
    record.seconds = 4464;
    for (int32_t& cell : record.board) cell = EmptyCell;
    // The board index is 9 * row + column, so (4, 4) is 40 and (7, 8) is 79.
    record.board[1] = 2;
    record.board[8] = 6;
    record.board[40] = 0;
    record.board[79] = 5;
    return record;
}

Bytes SampleBytes()
{
    // 255 is the byte of an empty cell, so the cells not set below stay empty. The type is at 0,
    // the score at 1, the next balls at 5, 9 and 13, the seconds at 17 and the board at 19, where
    // its 81 cells end exactly at 100.
    Bytes bytes(100, 255);
    bytes[0] = 1;
    bytes[1] = 0xD2;  // 1234 = 0x04D2
    bytes[2] = 0x04;
    bytes[3] = 0;
    bytes[4] = 0;
    PutLe32(bytes, 5, 254);
    PutLe32(bytes, 9, 806);
    PutLe32(bytes, 13, 0);
    bytes[17] = 0x70;  // 4464 = 0x1170
    bytes[18] = 0x11;
    bytes[19 + 1] = 2;
    bytes[19 + 8] = 6;
    bytes[19 + 40] = 0;
    bytes[19 + 79] = 5;
    return bytes;
}

bool SameRecord(const SavedGameRecord& a, const SavedGameRecord& b)
{
    // Compares member by member, since a memcmp of the whole struct would also compare padding
    // bytes, whose values are not defined.
    return a.gameType == b.gameType && a.score == b.score && a.seconds == b.seconds &&
           std::memcmp(a.next, b.next, sizeof a.next) == 0 && std::memcmp(a.board, b.board, sizeof a.board) == 0;
}
}  // namespace

TEST(SavedGameFormat, EncodesEveryFieldAtItsOffset)
{
    uint8_t bytes[SavedGameSize];
    // The sample has no byte 0xCC, so a byte the encoder leaves unwritten shows up in the
    // comparison.
    std::memset(bytes, 0xCC, sizeof bytes);
    EncodeSavedGame(SampleRecord(), bytes);
    EXPECT_EQ(Bytes(bytes, bytes + SavedGameSize), SampleBytes());
}

TEST(SavedGameFormat, DecodesAHandMadeFile)
{
    Bytes bytes = SampleBytes();
    SavedGameRecord record;
    ASSERT_EQ(DecodeSavedGame(bytes.data(), 100, &record), 0);
    EXPECT_TRUE(SameRecord(record, SampleRecord()));
    // Extra bytes behind the 100 are not looked at.
    bytes.resize(150, 7);
    // The filler 7 is no valid board byte, so it would be noticed if it were read as a cell.
    ASSERT_EQ(DecodeSavedGame(bytes.data(), 150, &record), 0);
    EXPECT_TRUE(SameRecord(record, SampleRecord()));
}

TEST(SavedGameFormat, RefusesShortFilesAndValuesTheGameCannotHold)
{
    struct Case {
        const char* what;
        // The length told to the decoder. The buffer itself stays at 100 bytes, so the short cases
        // test the length check alone.
        int32_t length;
        int32_t offset;  // -1: nothing changed
        int32_t width;  // 1: a byte, 4: a little-endian word
        int32_t value;
    };
    // The values lie close to the limits. 807 is colour 7 at (8, 8), one past the largest, and 17
    // is colour 7 at (1, 0). -10 leaves remainder 0 when divided by 10, so a check of the colour
    // alone would let it pass. As signed bytes, 254 is -2 and 128 is -128: a negative byte is not
    // enough to mean an empty cell.
    const Case cases[] = {
        {"empty file", 0, -1, 1, 0},
        {"one byte short", 99, -1, 1, 0},
        {"game type 3", 100, 0, 1, 3},
        {"game type 255", 100, 0, 1, 255},
        {"negative score", 100, 1, 4, -1},
        {"packed next 807", 100, 5, 4, 807},
        {"next colour 7", 100, 9, 4, 17},
        {"next colour 9", 100, 13, 4, 9},
        {"negative next", 100, 13, 4, -10},
        {"board byte 7", 100, 19 + 3, 1, 7},
        {"board byte 254", 100, 19 + 80, 1, 254},
        {"board byte 128", 100, 19 + 40, 1, 128},
    };
    for (const Case& c : cases) {
        Bytes bytes = SampleBytes();
        if (c.offset >= 0 && c.width == 1) bytes[static_cast<size_t>(c.offset)] = static_cast<uint8_t>(c.value);
        if (c.offset >= 0 && c.width == 4) PutLe32(bytes, c.offset, c.value);
        SavedGameRecord record = SampleRecord();
        // Differs from the 1234 in the file, so a decoder that stored the score before it refused
        // would be caught.
        record.score = 77;
        EXPECT_EQ(DecodeSavedGame(bytes.data(), c.length, &record), 1) << c.what;
        EXPECT_EQ(record.score, 77) << c.what << ": a refused file leaves the record alone";
    }
    SavedGameRecord record;
    // A null pointer is refused even with a length that would do.
    EXPECT_EQ(DecodeSavedGame(nullptr, 100, &record), 1);
}

TEST(SavedGameFormat, RefusesPositionsNoGameCanReach)
{
    // The sample's next balls stand on cells 25 (7,2), 80 (8,8) and 0 (0,0).
    struct Case {
        const char* what;
        std::vector<int32_t> emptyCells;  // none: the sample's board; else balls everywhere but these (-1: none)
        int32_t next[3];  // -1: the sample's
        int32_t accepted;
    };
    // With three or more empty cells, each next ball needs an empty cell of its own. With one or
    // two, the balls may stand on other balls but still not share a cell: in the last case 6 is
    // colour 6 on cell 0, where next 2 already stands. A board without an empty cell is refused.
    // In the first case 250 is colour 0 on cell 25, the cell of next 0.
    const Case cases[] = {
        {"next 0 and 2 on one cell", {}, {-1, -1, 0 + 10 * 7 + 90 * 2}, 0},
        {"next 1 and 2 on one cell", {}, {-1, 6, -1}, 0},
        {"all three on one cell", {}, {0, 1, 2}, 0},
        {"next 0 on a ball", {}, {4 + 10 * 1, -1, -1}, 0},
        {"next 2 on a ball", {}, {-1, -1, 10 * 8}, 0},
        {"a full board", {-1}, {-1, -1, -1}, 0},
        {"three empty cells, one next ball on a ball", {0, 25, 79}, {-1, -1, -1}, 0},
        {"three empty cells holding the next balls", {0, 25, 80}, {-1, -1, -1}, 1},
        // The cells a game keeps when it had no room to announce new ones.
        {"two empty cells, next balls on balls", {5, 6}, {-1, -1, -1}, 1},
        {"one empty cell, next balls on balls", {40}, {-1, -1, -1}, 1},
        {"two empty cells, next balls on one cell", {5, 6}, {-1, 6, -1}, 0},
    };
    for (const Case& c : cases) {
        Bytes bytes = SampleBytes();
        // The list {-1} is not empty, so the board is filled, but it names no cell to free: that
        // makes the full board.
        if (!c.emptyCells.empty()) {
            for (int32_t i = 0; i < 81; i++) bytes[static_cast<size_t>(19 + i)] = 3;
            for (int32_t cell : c.emptyCells)
                if (cell >= 0) bytes[static_cast<size_t>(19 + cell)] = 255;
        }
        // A -1 leaves the sample's value in place, so a case changes just the balls it is about.
        for (int32_t i = 0; i < 3; i++)
            if (c.next[i] >= 0) PutLe32(bytes, 5 + 4 * i, c.next[i]);
        SavedGameRecord record = SampleRecord();
        record.score = 77;
        EXPECT_EQ(DecodeSavedGame(bytes.data(), 100, &record), c.accepted ? 0 : 1) << c.what;
        if (!c.accepted) {
            EXPECT_EQ(record.score, 77) << c.what << ": a refused file leaves the record alone";
        }
    }
}

TEST(SavedGameFormat, AcceptsTheLimitsOfEveryValue)
{
    Bytes bytes = SampleBytes();
    // 2 is the highest game type; the refusal test shows 3 turned away.
    bytes[0] = 2;
    // Colour 6 at (8, 8), colour 6 at (0, 1), colour 0 at (0, 0).
    PutLe32(bytes, 5, 806);
    // 96 = 6 + 10 * 0 + 90 * 1 is cell 9. Together with cells 80 and 0 the three balls stand apart
    // on empty cells, as the decoder demands.
    PutLe32(bytes, 9, 96);
    PutLe32(bytes, 13, 0);
    // The highest colour, the lowest colour and an empty cell side by side, so that colour 0 and
    // empty cannot be mixed up.
    bytes[19 + 2] = 6;
    bytes[19 + 3] = 0;
    bytes[19 + 4] = 255;
    SavedGameRecord record;
    ASSERT_EQ(DecodeSavedGame(bytes.data(), 100, &record), 0);
    EXPECT_EQ(record.gameType, 2);
    EXPECT_EQ(record.next[0], 806);
    EXPECT_EQ(record.next[2], 0);
    EXPECT_EQ(record.board[2], 6);
    EXPECT_EQ(record.board[3], 0);
    EXPECT_EQ(record.board[4], EmptyCell);
}

TEST(SavedGameFormat, RandomBytesAreRefusedOrGiveAGameInsideItsLimits)
{
    // A fixed start gives the same files on each run, so a failure can be repeated. It must not be
    // 0, from which these shifts and xors would never get away.
    uint32_t state = 2463534242u;
    auto next = [&state]() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    int32_t accepted = 0;
    for (int32_t round = 0; round < 4000; round++) {
        // Lengths run from 0 to 119 and so fall on both sides of the 100 bytes needed.
        int32_t length = static_cast<int32_t>(next() % 120);
        // One byte more than the length, so that the pointer is valid even for length 0.
        Bytes bytes(static_cast<size_t>(length) + 1);
        // Mostly plausible values, so that some files pass and their values are checked.
        for (uint8_t& byte : bytes)
            byte = next() % 300 == 0 ? static_cast<uint8_t>(next()) : static_cast<uint8_t>(next() % 7);
        // Below 19 bytes there may be no room for the header fields written here; PutLe32 at 13
        // alone needs 17 bytes.
        if (length >= 19) {
            bytes[0] = static_cast<uint8_t>(next() % 4);
            // Values from 807 to 819 and colours 7 to 9 also come up, so refusals stay in the mix.
            for (int32_t i = 0; i < 3; i++) PutLe32(bytes, 5 + 4 * i, static_cast<int32_t>(next() % 820));
            // Empties about half the cells, without which the next balls would rarely find free
            // ones and hardly a file would pass.
            for (size_t i = 19; i < static_cast<size_t>(length); i++)
                if (next() % 2) bytes[i] = 255;
        }
        SavedGameRecord record;
        if (DecodeSavedGame(bytes.data(), length, &record) != 0) continue;
        accepted++;
        EXPECT_GE(length, 100);
        EXPECT_LE(record.gameType, 2);
        EXPECT_GE(record.score, 0);
        for (int32_t value : record.next) EXPECT_TRUE(value >= 0 && value <= 806 && value % 10 < 7) << value;
        for (int32_t cell : record.board) EXPECT_TRUE(cell >= -1 && cell <= 6) << cell;
    }
    // Without one accepted file the checks in the loop would never have run and the test would
    // prove nothing.
    EXPECT_GT(accepted, 0);
}

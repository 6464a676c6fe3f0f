// saved_game_format.cpp: the saved-game file's bytes, with the checks that keep a hostile file out.
#include "records/saved_game_format.h"

#include "records/byte_order.h"

namespace {

// A board byte as the file means it: a two's-complement byte, so 0xFF is EmptyCell (-1).
int32_t SignedByte(uint8_t byte) { return byte < 0x80 ? byte : byte - 0x100; }

}  // namespace

bool IsValidGameType(int32_t type) { return type >= 0 && type < GameTypeCount; }
bool IsValidBoardCell(int32_t cell) { return cell == EmptyCell || (cell >= 0 && cell < ColorCount); }

// Expects packed next balls that already passed IsValidPackedNextBall, because their cells index
// the board here without a bounds check; both callers test the values first.
bool IsPossiblePosition(const int32_t board[CellCount], const int32_t packedNext[NextBallCount])
{
    int32_t empty = 0;
    for (int32_t i = 0; i < CellCount; i++)
        if (board[i] == EmptyCell) empty++;
    // A full board is a finished game, so there is nothing to resume.
    if (empty == 0) return false;
    int32_t cells[NextBallCount];
    for (int32_t i = 0; i < NextBallCount; i++) {
        NextBall ball = UnpackNextBall(packedNext[i]);
        cells[i] = CellIndex(ball.col, ball.row);
        for (int32_t j = 0; j < i; j++)
            if (cells[j] == cells[i]) return false;
        // A next ball may sit on a filled cell only while there is no room for all three: with 2
        // empty cells it is accepted, with 3 it is refused. PackAnnouncedBalls moves balls by the
        // same limit, so the two must change together.
        if (empty >= NextBallCount && board[cells[i]] != EmptyCell) return false;
    }
    return true;
}

void EncodeSavedGame(const SavedGameRecord& record, uint8_t bytes[SavedGameSize])
{
    bytes[SavedGameTypeOffset] = record.gameType;
    PutInt32(bytes + SavedGameScoreOffset, record.score);
    for (int32_t i = 0; i < NextBallCount; i++) PutInt32(bytes + SavedGameNextOffset + 4 * i, record.next[i]);
    PutUint16(bytes + SavedGameSecondsOffset, record.seconds);
    for (int32_t i = 0; i < CellCount; i++) {
        int32_t cell = record.board[i];
        bytes[SavedGameBoardOffset + i] = cell == EmptyCell ? SavedEmptyCell : static_cast<uint8_t>(cell);
    }
}

int32_t DecodeSavedGame(const uint8_t* bytes, int32_t length, SavedGameRecord* record)
{
    // Extra bytes are accepted, since a record's text may follow the fixed part.
    if (!bytes || length < SavedGameSize) return 1;
    // Decoding goes into a local, so a refused file leaves the caller's record untouched.
    SavedGameRecord read;
    read.gameType = bytes[SavedGameTypeOffset];
    read.score = GetInt32(bytes + SavedGameScoreOffset);
    for (int32_t i = 0; i < NextBallCount; i++) read.next[i] = GetInt32(bytes + SavedGameNextOffset + 4 * i);
    read.seconds = GetUint16(bytes + SavedGameSecondsOffset);
    // A cell byte is a signed 8-bit value, so 255 reads back as EmptyCell.
    for (int32_t i = 0; i < CellCount; i++) read.board[i] = SignedByte(bytes[SavedGameBoardOffset + i]);

    if (!IsValidGameType(read.gameType) || read.score < 0) return 1;
    for (int32_t i = 0; i < NextBallCount; i++)
        if (!IsValidPackedNextBall(read.next[i])) return 1;
    // A byte of 200 reads as -56, neither EmptyCell nor a colour, and is refused.
    for (int32_t i = 0; i < CellCount; i++)
        if (!IsValidBoardCell(read.board[i])) return 1;
    // Comes last because it relies on the range checks above.
    if (!IsPossiblePosition(read.board, read.next)) return 1;
    *record = read;
    return 0;
}

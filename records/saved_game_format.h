// saved_game_format.h: the 100-byte saved-game file, turned from a record into bytes and back.
#pragma once

#include <cstdint>

#include "engine/game_state.h"

constexpr int32_t SavedGameSize = 100;
constexpr int32_t SavedGameTypeOffset = 0;
constexpr int32_t SavedGameScoreOffset = 1;
constexpr int32_t SavedGameNextOffset = 5;
constexpr int32_t SavedGameSecondsOffset = 17;
constexpr int32_t SavedGameBoardOffset = 19;
// The board byte of an empty cell; any other cell holds its colour.
constexpr uint8_t SavedEmptyCell = 255;

struct SavedGameRecord {
    uint8_t gameType;
    int32_t score;
    int32_t next[NextBallCount];  // PackedNextBall, without a game type
    uint16_t seconds;  // elapsed seconds modulo 65536
    int32_t board[CellCount];  // EmptyCell or a colour
};

void EncodeSavedGame(const SavedGameRecord& record, uint8_t bytes[SavedGameSize]);
// 0 = record holds the game; 1 = fewer than 100 bytes, a value the game cannot hold or a position no game
// can reach (record is then left as it was). Rejected: game type above 2, a negative score, a packed next
// ball outside 0..806 or of colour 7..9, a board byte other than 255 and 0..6, and every position that
// IsPossiblePosition refuses.
int32_t DecodeSavedGame(const uint8_t* bytes, int32_t length, SavedGameRecord* record);

// The checks the slot and the saved game share.
bool IsValidGameType(int32_t type);
bool IsValidBoardCell(int32_t cell);
// For a board of valid cells and three valid PackedNextBall values: false for a board with no empty cell
// (no move and no game over could follow), for two next balls on one cell (a turn would bring two balls,
// not three) and, on a board with room for all three, for a next ball on a ball (its marker would hide
// the ball). With fewer than three empty cells a running game keeps its next balls on the cells it has
// just filled, having no room to announce them, and a resume draws new ones: there that is no fault.
bool IsPossiblePosition(const int32_t board[CellCount], const int32_t packedNext[NextBallCount]);

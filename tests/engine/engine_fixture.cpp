// engine_fixture.cpp: the common start of every engine test and its board pictures.
#include "tests/engine/engine_fixture.h"

#include <cstring>

#include "engine/game_state.h"

// Puts the engine's global game into a known state for a test and reads the recorder back
// afterwards. SetUp clears the record, the settings and the game first; a test may then lay out a
// board from a picture and query the recorded calls by op.
void SetBoard(const char* picture)
{
    int32_t cell = 0;
    for (const char* p = picture; *p; p++) {
        if (*p == ' ' || *p == '\n') continue;
        // Checked before the write, so an 82nd cell stops here instead of landing past the board.
        ASSERT_LT(cell, CellCount) << "picture has more than 81 cells";
        ASSERT_TRUE(*p == '.' || (*p >= '0' && *p <= '6')) << "bad cell '" << *p << "'";
        game.board[cell++] = *p == '.' ? EmptyCell : *p - '0';
    }
    ASSERT_EQ(cell, CellCount) << "picture has fewer than 81 cells";
}

int32_t CountBalls()
{
    int32_t n = 0;
    for (int32_t v : game.board)
        if (v != EmptyCell) n++;
    return n;
}

std::vector<OutwardCall> CallsOf(int32_t op)
{
    std::vector<OutwardCall> calls;
    for (int32_t i = 0; i < recordedCount; i++)
        if (recordedCalls[i].op == op) calls.push_back(recordedCalls[i]);
    return calls;
}

int32_t FindCall(int32_t op, int32_t from)
{
    for (int32_t i = from; i < recordedCount; i++)
        if (recordedCalls[i].op == op) return i;
    return -1;
}

void ScriptCells(std::initializer_list<std::pair<int32_t, int32_t>> cells)
{
    std::vector<uint32_t> values;
    for (const auto& cell : cells) {
        values.push_back(static_cast<uint32_t>(cell.first));
        values.push_back(static_cast<uint32_t>(cell.second));
    }
    ScriptRandomNumbers(values.data(), static_cast<int32_t>(values.size()));
}

void EngineTest::SetUp()
{
    ResetRecorder();
    ResetSettings();
    std::memset(&game, 0, sizeof game);
    // Zero is a colour, so the memset alone would leave 81 balls of colour 0.
    for (int32_t& cell : game.board) cell = EmptyCell;
}

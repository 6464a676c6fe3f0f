// engine_fixture.h: the common start of every engine test: fresh options, an empty game, a clean record,
// and boards written as pictures.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/support/outward_recorder.h"

// Fills the board from a picture of 81 cells, row by row: '.' empty, '0'..'6' a colour; blanks are skipped.
void SetBoard(const char* picture);
int32_t CountBalls();

// The recorded calls of one kind, in order.
std::vector<OutwardCall> CallsOf(int32_t op);
// Index in the record of the first call of op at or after position from, or -1.
int32_t FindCall(int32_t op, int32_t from = 0);

// Scripts the random numbers that pick the cells (col, row) given as pairs, in order.
void ScriptCells(std::initializer_list<std::pair<int32_t, int32_t>> cells);

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
};

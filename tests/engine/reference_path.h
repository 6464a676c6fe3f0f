// reference_path.h: the path search with the depth-first flood, kept as the reference the engine's
// breadth-first search must agree with on every board.
#pragma once

#include <cstdint>

#include "engine/move.h"

struct ReferencePath {
    int32_t answer;  // 0 = a path, 1 = no move
    MovePathRecord path;
    int64_t floodCalls;
};

// Searches board (81 cells, EmptyCell or a colour) with the depth-first flood and the backward walk.
ReferencePath FindReferencePath(const int32_t* board, int32_t fromCol, int32_t fromRow, int32_t toCol, int32_t toRow);
// The same flood, with the path written by the recursive form of the walk (every branch followed in the
// order up, down, left, right; the last branch followed decides).
ReferencePath FindReferencePathRecursive(const int32_t* board, int32_t fromCol, int32_t fromRow, int32_t toCol,
                                         int32_t toRow);

// turn.h: the shape rules, the explosion, the end of a turn and a new game.
#pragma once

#include <cstdint>

// 1 = nothing was removed; 0 = at least one removal took place.
int32_t FindShapes();
void ExplodeMarked(int32_t pointsPerCell);
// 1 = the game is over; 0 = play on.
int32_t EndTurn();
// typeCode 0..2 is that game type; DefaultTypeCode (111) the default game type of the settings.
void NewGame(int32_t typeCode);

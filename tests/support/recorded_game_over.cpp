// recorded_game_over.cpp: GameOver of the test double.
#include "engine/seams.h"
#include "tests/support/outward_recorder.h"

void GameOver() { RecordCall(OpGameOver); }

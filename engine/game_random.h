// game_random.h: the game's own generator: two streams of draws, each tied to the game's seed and turn.
#pragma once

#include <cstdint>

// Version 1 of the generator, the digit a game code carries after its type letter. A later version may
// draw otherwise; a code of a version this program does not know is refused, never played wrongly.
constexpr int32_t GeneratorVersion = 1;

// Seeds a game code can name: 31^7 values (seven characters of the code's alphabet). The top DailySeedCount
// of them are the daily games, one per day from DailyFirstDay; the program-wide generator picks ordinary
// seeds below them only, so an ordinary game is never a day's game.
constexpr uint64_t SeedCount = 27512614111ULL;
constexpr uint64_t DailySeedCount = 1ULL << 20;
constexpr uint64_t OrdinarySeedCount = SeedCount - DailySeedCount;

// Why two streams, and why each is started again from (seed, turn): a turn here counts the announcements
// of next balls since the game began (NewGame's five starting balls belong to turn 0). The colours of turn
// t come from the colour stream started from (seed, t) and nothing else, so every player of one code meets
// the same colours at the same turn whatever they did. The cells come from the cell stream started from
// (seed, t) as well; as a cell is drawn again while it is taken, the cells depend on the board too, and two
// players on the same board at the same turn get the same cells. Nothing draws across turns, so stepping
// back (which restores the turn) and playing the same move again brings the same balls.

// A new game's generator: seed (below SeedCount) and turn 0, both streams started for turn 0.
void StartGameGenerator(uint64_t seed);
// The next turn's announcement: the turn moves on and both streams start again for it.
void StartNextTurn();
// EndTurn's second choice of a cell for a ball whose cell was taken: a stream of its own for the turn,
// so the announcement's own draws are not disturbed.
void StartRepickDraws();
// A colour 0..6 from the colour stream; a column or row 0..8 from the cell stream.
int32_t DrawColour();
int32_t DrawCellCoordinate();

// A seed for an ordinary new game, picked by the program-wide generator (RandomNumber): 0..OrdinarySeedCount-1.
uint64_t PickOrdinarySeed();

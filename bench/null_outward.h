// null_outward.h: what the benchmark's do-nothing outward calls expose: the board geometry, the games ended.
#pragma once

#include <cstdint>

constexpr int32_t BenchBoardX = 20;
constexpr int32_t BenchBoardY = 60;
constexpr int32_t BenchCellPitch = 40;
constexpr int32_t BenchTileSize = 38;

// Games that ended in GameOver since the start, and the score the last of them ended with.
extern int64_t gamesOver;
extern int32_t lastGameScore;

void SeedBenchRandom(uint32_t seed);

// history_fixture.h: a history of finished games for the cases, written with the program's own encoder.
#pragma once

#include <cstdint>
#include <vector>

// The bytes of a history of `games` games (at most HistoryMaxGames): two in three of Lines and one of
// Squares, scores spread from 0 to about 900 and rising slowly, an hour apart from 2026-01-01 on, and
// every Lines game of the first 40 days a daily game of its day.
std::vector<uint8_t> BuildHistoryFixture(int32_t games);

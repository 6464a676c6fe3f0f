// web_records.h: the running game with its record as the page keeps it between visits (web_records.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The running game as slot bytes followed by its record (records/slot_bytes.h), the game set aside while
// a replay runs; empty when no game is running (a finished game, the run's end).
std::string RunningGameWithRecord();
// The first game of a run from the bytes the page kept (either kind of slot bytes): the game with its
// record when the record replays to it (and then its step back as the record's events leave it); bytes
// that are refused start a game as the Windows program starts.
int32_t StartKeptGame(const std::vector<uint8_t>& bytes);

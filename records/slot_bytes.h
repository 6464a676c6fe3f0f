// slot_bytes.h: a game in the quick-save slot's own fields as bytes of their own, as the browser keeps its running game.
#pragma once

#include <cstdint>

#include "records/saved_game.h"

// The slot's fields as 32-bit little-endian words, in the order the settings file holds them: the 81
// cells, the score, the seconds and the three next balls (the first carrying the game type). Unlike a
// saved-game file it keeps the whole clock.
constexpr int32_t SlotBytesSize = 4 * (CellCount + 2 + NextBallCount);

void EncodeSlotBytes(const QuickSaveSlot& slot, uint8_t bytes[SlotBytesSize]);
// 0 = slot holds the game; 1 = not SlotBytesSize bytes, or a value or position the game cannot hold
// (IsValidQuickSaveSlot), and slot is not to be used.
int32_t DecodeSlotBytes(const uint8_t* bytes, int32_t length, QuickSaveSlot* slot);

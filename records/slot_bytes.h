// slot_bytes.h: a game in the quick-save slot's own fields as bytes of their own, as the browser keeps its
// running game, and the same bytes followed by the game's record.
#pragma once

#include <cstdint>
#include <string>

#include "engine/game_record.h"
#include "records/saved_game.h"

// The slot's fields as 32-bit little-endian words, in the order the settings file holds them: the 81
// cells, the score, the seconds and the three next balls (the first carrying the game type). Unlike a
// saved-game file it keeps the whole clock.
constexpr int32_t SlotBytesSize = 4 * (CellCount + 2 + NextBallCount);

void EncodeSlotBytes(const QuickSaveSlot& slot, uint8_t bytes[SlotBytesSize]);
// 0 = slot holds the game; 1 = not SlotBytesSize bytes, or a value or position the game cannot hold
// (IsValidQuickSaveSlot), and slot is not to be used.
int32_t DecodeSlotBytes(const uint8_t* bytes, int32_t length, QuickSaveSlot* slot);

// The new kind: the slot's bytes, then the game's record as its file's text (records/record_file.h); a
// cut record is left out, so those are the old kind's bytes.
std::string EncodeSlotBytesWithRecord(const QuickSaveSlot& slot, const GameRecord& record, int32_t score);
// Either kind. 0 = slot holds the game, and *hasRecord says whether *record holds a record that reads (a
// record that does not read leaves the slot good and *hasRecord 0); 1 = the slot's bytes are refused
// (DecodeSlotBytes).
int32_t DecodeSlotBytesWithRecord(const uint8_t* bytes, int32_t length, QuickSaveSlot* slot, GameRecord* record,
                                  int32_t* hasRecord);

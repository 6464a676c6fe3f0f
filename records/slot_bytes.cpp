// slot_bytes.cpp: a game in the quick-save slot's fields turned into bytes and back.
#include "records/slot_bytes.h"

#include "records/byte_order.h"

namespace {
constexpr int32_t ScoreWord = CellCount;
constexpr int32_t SecondsWord = CellCount + 1;
constexpr int32_t FirstNextWord = CellCount + 2;
constexpr int32_t WordSize = 4;
}  // namespace

void EncodeSlotBytes(const QuickSaveSlot& slot, uint8_t bytes[SlotBytesSize])
{
    for (int32_t i = 0; i < CellCount; i++) PutInt32(bytes + WordSize * i, slot.board[i]);
    PutInt32(bytes + WordSize * ScoreWord, slot.score);
    PutUint32(bytes + WordSize * SecondsWord, slot.seconds);
    for (int32_t i = 0; i < NextBallCount; i++) PutInt32(bytes + WordSize * (FirstNextWord + i), slot.next[i]);
}

int32_t DecodeSlotBytes(const uint8_t* bytes, int32_t length, QuickSaveSlot* slot)
{
    if (bytes == nullptr || length != SlotBytesSize) return 1;
    for (int32_t i = 0; i < CellCount; i++) slot->board[i] = GetInt32(bytes + WordSize * i);
    slot->score = GetInt32(bytes + WordSize * ScoreWord);
    slot->seconds = GetUint32(bytes + WordSize * SecondsWord);
    for (int32_t i = 0; i < NextBallCount; i++) slot->next[i] = GetInt32(bytes + WordSize * (FirstNextWord + i));
    return IsValidQuickSaveSlot(*slot) ? 0 : 1;
}

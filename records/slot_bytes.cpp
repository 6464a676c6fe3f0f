// slot_bytes.cpp: a game in the quick-save slot's fields turned into bytes and back.
#include "records/slot_bytes.h"

#include "records/byte_order.h"
#include "records/record_file.h"

namespace {
// Packs a quick-save game into a fixed block of 32-bit words and reads it back, with the game's
// record optionally following as text. Encoder and decoder index the block by the same word
// constants, so a change of layout must reach both through these. The record variants wrap the
// plain ones, and the length alone tells the two kinds apart. With 81 cells the score is word 81,
// at byte 324, and the next balls start at byte 332.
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
    // The length must match exactly, so a block with a record behind it is refused here.
    if (bytes == nullptr || length != SlotBytesSize) return 1;
    for (int32_t i = 0; i < CellCount; i++) slot->board[i] = GetInt32(bytes + WordSize * i);
    slot->score = GetInt32(bytes + WordSize * ScoreWord);
    slot->seconds = GetUint32(bytes + WordSize * SecondsWord);
    for (int32_t i = 0; i < NextBallCount; i++) slot->next[i] = GetInt32(bytes + WordSize * (FirstNextWord + i));
    // The check runs on the filled slot, so a refused game has already overwritten what the caller
    // had there.
    return IsValidQuickSaveSlot(*slot) ? 0 : 1;
}

std::string EncodeSlotBytesWithRecord(const QuickSaveSlot& slot, const GameRecord& record, int32_t score)
{
    uint8_t bytes[SlotBytesSize];
    EncodeSlotBytes(slot, bytes);
    std::string all(reinterpret_cast<const char*>(bytes), SlotBytesSize);
    if (!record.cut) all += WriteRecordText(record, score);
    return all;
}

int32_t DecodeSlotBytesWithRecord(const uint8_t* bytes, int32_t length, QuickSaveSlot* slot, GameRecord* record,
                                  int32_t* hasRecord)
{
    *hasRecord = 0;
    // Passes the fixed size rather than length, since DecodeSlotBytes would refuse the longer
    // kind.
    if (bytes == nullptr || length < SlotBytesSize || DecodeSlotBytes(bytes, SlotBytesSize, slot) != 0) return 1;
    if (length == SlotBytesSize) return 0;
    RecordReading reading;
    const char* text = reinterpret_cast<const char*>(bytes + SlotBytesSize);
    *hasRecord = ReadRecordText(text, length - SlotBytesSize, record, &reading) == RecordReadOk ? 1 : 0;
    return 0;
}

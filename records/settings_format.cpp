// settings_format.cpp: the settings file's bytes and its tamper sum.
#include "records/settings_format.h"

#include <cstring>

#include "records/byte_order.h"

namespace {
int32_t RowOffset(int32_t table, int32_t row) { return SettingsTablesOffset + SettingsTableStride * table + SettingsRowStride * row; }

// A cursor over a buffer that skips any field not wholly inside it.
struct FieldReader {
    const uint8_t* bytes;
    int32_t length;
};

bool Holds(const FieldReader& reader, int32_t offset, int32_t size) { return offset + size <= reader.length; }

void ReadInt32(const FieldReader& reader, int32_t offset, int32_t* value)
{
    if (Holds(reader, offset, 4)) *value = GetInt32(reader.bytes + offset);
}
void ReadUint32(const FieldReader& reader, int32_t offset, uint32_t* value)
{
    if (Holds(reader, offset, 4)) *value = GetUint32(reader.bytes + offset);
}
void ReadInt16(const FieldReader& reader, int32_t offset, int16_t* value)
{
    if (Holds(reader, offset, 2)) *value = GetInt16(reader.bytes + offset);
}
}

int32_t EncodeSettings(const SettingsImage& image, uint8_t* bytes)
{
    std::memset(bytes, 0, SettingsFixedSize);
    bytes[SettingsFormatByteOffset] = image.formatByte;
    PutInt32(bytes + SettingsWindowXOffset, image.windowX);
    PutInt32(bytes + SettingsWindowYOffset, image.windowY);
    PutInt32(bytes + SettingsHintWordOffset, image.hintWord);
    PutInt32(bytes + SettingsSlotScoreOffset, image.slotScore);
    PutInt32(bytes + SettingsAutoSaveOffset, image.autoSave);
    PutInt32(bytes + SettingsAutoLoadOffset, image.autoLoad);
    PutUint32(bytes + SettingsSlotSecondsOffset, image.slotSeconds);
    for (int32_t i = 0; i < NextBallCount; i++) PutInt32(bytes + SettingsSlotNextOffset + 4 * i, image.slotNext[i]);
    for (int32_t i = 0; i < CellCount; i++) PutInt32(bytes + SettingsSlotBoardOffset + 4 * i, image.slotBoard[i]);
    for (int32_t t = 0; t < GameTypeCount; t++) {
        for (int32_t r = 0; r < HighScoreRows; r++) {
            const HighScoreEntry& entry = image.tables[t][r];
            uint8_t* at = bytes + RowOffset(t, r);
            PutInt32(at, entry.score);
            std::memcpy(at + SettingsRowNameOffset, entry.name, HighScoreNameSize);
            PutInt32(at + SettingsRowSecondsOffset, entry.seconds);
        }
    }
    PutInt16(bytes + SettingsJumpDelayOffset, image.jumpDelay);
    PutInt16(bytes + SettingsAppearDelayOffset, image.appearDelay);
    PutInt16(bytes + SettingsMoveDelayOffset, image.moveDelay);
    PutInt16(bytes + SettingsExplodeDelayOffset, image.explodeDelay);
    PutInt32(bytes + SettingsStoredSumOffset, image.storedSum);
    PutInt32(bytes + SettingsReservedWordOffset, image.reservedWord);
    PutInt32(bytes + SettingsIdleSecondsOffset, image.idleSeconds);

    // The path is bounded by its buffer even if the buffer lost its NUL.
    int32_t pathLength = 0;
    while (pathLength < SkinPathSize - 1 && image.skinPath[pathLength] != 0) pathLength++;
    std::memcpy(bytes + SettingsFixedSize, image.skinPath, static_cast<size_t>(pathLength));
    bytes[SettingsFixedSize + pathLength] = 0;
    return SettingsFixedSize + pathLength + 1;
}

void DecodeSettingsFixed(const uint8_t* bytes, int32_t length, SettingsImage* image)
{
    FieldReader reader{bytes, bytes ? length : 0};
    if (Holds(reader, SettingsFormatByteOffset, 1)) image->formatByte = bytes[SettingsFormatByteOffset];
    ReadInt32(reader, SettingsWindowXOffset, &image->windowX);
    ReadInt32(reader, SettingsWindowYOffset, &image->windowY);
    ReadInt32(reader, SettingsHintWordOffset, &image->hintWord);
    ReadInt32(reader, SettingsSlotScoreOffset, &image->slotScore);
    ReadInt32(reader, SettingsAutoSaveOffset, &image->autoSave);
    ReadInt32(reader, SettingsAutoLoadOffset, &image->autoLoad);
    ReadUint32(reader, SettingsSlotSecondsOffset, &image->slotSeconds);
    for (int32_t i = 0; i < NextBallCount; i++) ReadInt32(reader, SettingsSlotNextOffset + 4 * i, &image->slotNext[i]);
    for (int32_t i = 0; i < CellCount; i++) ReadInt32(reader, SettingsSlotBoardOffset + 4 * i, &image->slotBoard[i]);
    for (int32_t t = 0; t < GameTypeCount; t++) {
        for (int32_t r = 0; r < HighScoreRows; r++) {
            HighScoreEntry& entry = image->tables[t][r];
            int32_t at = RowOffset(t, r);
            ReadInt32(reader, at, &entry.score);
            if (Holds(reader, at + SettingsRowNameOffset, HighScoreNameSize))
                std::memcpy(entry.name, bytes + at + SettingsRowNameOffset, HighScoreNameSize);
            ReadInt32(reader, at + SettingsRowSecondsOffset, &entry.seconds);
        }
    }
    ReadInt16(reader, SettingsJumpDelayOffset, &image->jumpDelay);
    ReadInt16(reader, SettingsAppearDelayOffset, &image->appearDelay);
    ReadInt16(reader, SettingsMoveDelayOffset, &image->moveDelay);
    ReadInt16(reader, SettingsExplodeDelayOffset, &image->explodeDelay);
    ReadInt32(reader, SettingsStoredSumOffset, &image->storedSum);
    ReadInt32(reader, SettingsReservedWordOffset, &image->reservedWord);
    ReadInt32(reader, SettingsIdleSecondsOffset, &image->idleSeconds);
}

void DecodeSettingsSkinPath(const uint8_t* bytes, int32_t length, SettingsImage* image)
{
    if (!bytes || length <= SettingsFixedSize) return;
    int32_t rest = length - SettingsFixedSize;
    if (rest > SettingsSkinPathMaxRead) rest = SettingsSkinPathMaxRead;
    std::memcpy(image->skinPath, bytes + SettingsFixedSize, static_cast<size_t>(rest));
    image->skinPath[rest] = 0;
}

int32_t SettingsScoreSum(int32_t slotScore, const HighScoreEntry (&tables)[GameTypeCount][HighScoreRows])
{
    // Unsigned, so the sum wraps instead of overflowing.
    uint32_t sum = static_cast<uint32_t>(slotScore);
    for (int32_t t = 0; t < GameTypeCount; t++) {
        for (int32_t r = 0; r < HighScoreRows; r++) {
            sum += static_cast<uint32_t>(tables[t][r].score);
            for (int32_t i = 0; i < HighScoreNameSize; i++)
                sum += static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(tables[t][r].name[i])));
        }
    }
    return static_cast<int32_t>(sum);
}

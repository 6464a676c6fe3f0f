// settings_format.cpp: the settings file's bytes and its tamper sum.
#include "records/settings_format.h"

#include <cstring>

#include "records/byte_order.h"
#include "records/settings_file.h"

namespace {
int32_t RowOffset(int32_t table, int32_t row)
{
    return SettingsTablesOffset + SettingsTableStride * table + SettingsRowStride * row;
}

// The one table of the fixed part's fields, in file order: visit(offset, field) for each, field a
// reference into image (const for encoding). A field's width is its type's: 1, 2 or 4 bytes, or the
// 10 bytes of a name.
template <typename Image, typename Visit>
void VisitSettingsFields(Image& image, Visit visit)
{
    visit(SettingsFormatByteOffset, image.formatByte);
    visit(SettingsWindowXOffset, image.windowX);
    visit(SettingsWindowYOffset, image.windowY);
    visit(SettingsHintWordOffset, image.hintWord);
    visit(SettingsSlotScoreOffset, image.slotScore);
    visit(SettingsAutoSaveOffset, image.autoSave);
    visit(SettingsAutoLoadOffset, image.autoLoad);
    visit(SettingsSlotSecondsOffset, image.slotSeconds);
    for (int32_t i = 0; i < NextBallCount; i++) visit(SettingsSlotNextOffset + 4 * i, image.slotNext[i]);
    for (int32_t i = 0; i < CellCount; i++) visit(SettingsSlotBoardOffset + 4 * i, image.slotBoard[i]);
    for (int32_t t = 0; t < GameTypeCount; t++) {
        for (int32_t r = 0; r < HighScoreRows; r++) {
            auto& entry = image.tables[t][r];
            int32_t at = RowOffset(t, r);
            visit(at, entry.score);
            visit(at + SettingsRowNameOffset, entry.name);
            visit(at + SettingsRowSecondsOffset, entry.seconds);
        }
    }
    visit(SettingsJumpDelayOffset, image.jumpDelay);
    visit(SettingsAppearDelayOffset, image.appearDelay);
    visit(SettingsMoveDelayOffset, image.moveDelay);
    visit(SettingsExplodeDelayOffset, image.explodeDelay);
    visit(SettingsStoredSumOffset, image.storedSum);
    visit(SettingsReservedWordOffset, image.reservedWord);
    visit(SettingsIdleSecondsOffset, image.idleSeconds);
}

void PutField(uint8_t* at, uint8_t value) { *at = value; }
void PutField(uint8_t* at, int16_t value) { PutInt16(at, value); }
void PutField(uint8_t* at, int32_t value) { PutInt32(at, value); }
void PutField(uint8_t* at, uint32_t value) { PutUint32(at, value); }
void PutField(uint8_t* at, const char (&name)[HighScoreNameSize]) { std::memcpy(at, name, HighScoreNameSize); }

void GetField(const uint8_t* at, uint8_t& value) { value = *at; }
void GetField(const uint8_t* at, int16_t& value) { value = GetInt16(at); }
void GetField(const uint8_t* at, int32_t& value) { value = GetInt32(at); }
void GetField(const uint8_t* at, uint32_t& value) { value = GetUint32(at); }
void GetField(const uint8_t* at, char (&name)[HighScoreNameSize]) { std::memcpy(name, at, HighScoreNameSize); }
}  // namespace

int32_t EncodeSettings(const SettingsImage& image, uint8_t* bytes)
{
    std::memset(bytes, 0, SettingsFixedSize);
    VisitSettingsFields(image, [bytes](int32_t offset, const auto& field) { PutField(bytes + offset, field); });

    // The path is bounded by its buffer even if the buffer lost its NUL.
    int32_t pathLength = 0;
    while (pathLength < SkinPathSize - 1 && image.skinPath[pathLength] != 0) pathLength++;
    std::memcpy(bytes + SettingsFixedSize, image.skinPath, static_cast<size_t>(pathLength));
    bytes[SettingsFixedSize + pathLength] = 0;
    int32_t length = SettingsFixedSize + pathLength + 1;
    int32_t tagLength = 0;
    while (tagLength < LanguageTagSize - 1 && image.language[tagLength] != 0) tagLength++;
    // A path that leaves no room for the tag keeps the file as it was: the language follows the system.
    // A newer format's file keeps its own bytes there.
    if (tagLength > 0 && image.formatByte <= DefaultFormatByte && length + tagLength + 1 <= SettingsFileMaxSize) {
        std::memcpy(bytes + length, image.language, static_cast<size_t>(tagLength));
        bytes[length + tagLength] = 0;
        length += tagLength + 1;
    }
    return length;
}

void DecodeSettingsFixed(const uint8_t* bytes, int32_t length, SettingsImage* image)
{
    const int32_t held = bytes ? length : 0;
    // A field not wholly inside the bytes keeps the value image holds.
    VisitSettingsFields(*image, [bytes, held](int32_t offset, auto& field) {
        if (offset + static_cast<int32_t>(sizeof field) <= held) GetField(bytes + offset, field);
    });
}

void DecodeSettingsSkinPath(const uint8_t* bytes, int32_t length, SettingsImage* image)
{
    if (!bytes || length <= SettingsFixedSize) return;
    int32_t rest = length - SettingsFixedSize;
    if (rest > SettingsSkinPathMaxRead) rest = SettingsSkinPathMaxRead;
    std::memcpy(image->skinPath, bytes + SettingsFixedSize, static_cast<size_t>(rest));
    image->skinPath[rest] = 0;
    // The language tag behind the path's NUL: letters, digits and '-' only, else none. A file of a newer
    // format owns those bytes (the settings file keeps them as they are): no tag is read there.
    image->language[0] = 0;
    if (image->formatByte > DefaultFormatByte) return;
    int32_t at = SettingsFixedSize;
    while (at < length && bytes[at] != 0) at++;
    at++;
    int32_t tagLength = 0;
    while (at + tagLength < length && bytes[at + tagLength] != 0) {
        const uint8_t c = bytes[at + tagLength];
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        if (!allowed || tagLength == LanguageTagSize - 1) return;
        tagLength++;
    }
    std::memcpy(image->language, bytes + at, static_cast<size_t>(tagLength));
    image->language[tagLength] = 0;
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

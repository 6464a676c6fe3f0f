// settings_format.h: the settings file's 925 fixed bytes and the skin path, turned into bytes and back.
#pragma once

#include <cstdint>

#include "engine/game_state.h"
#include "records/high_scores.h"

constexpr int32_t SettingsFormatByteOffset = 0;
constexpr int32_t SettingsWindowXOffset = 1;
constexpr int32_t SettingsWindowYOffset = 5;
constexpr int32_t SettingsHintWordOffset = 9;
constexpr int32_t SettingsSlotScoreOffset = 13;
constexpr int32_t SettingsAutoSaveOffset = 17;
constexpr int32_t SettingsAutoLoadOffset = 21;
constexpr int32_t SettingsSlotSecondsOffset = 25;
constexpr int32_t SettingsSlotNextOffset = 29;
constexpr int32_t SettingsSlotBoardOffset = 41;
constexpr int32_t SettingsTablesOffset = 365;
constexpr int32_t SettingsTableStride = 180;
constexpr int32_t SettingsRowStride = 18;
// Within a stored high-score row.
constexpr int32_t SettingsRowNameOffset = 4;
constexpr int32_t SettingsRowSecondsOffset = 14;
constexpr int32_t SettingsJumpDelayOffset = 905;
constexpr int32_t SettingsAppearDelayOffset = 907;
constexpr int32_t SettingsMoveDelayOffset = 909;
constexpr int32_t SettingsExplodeDelayOffset = 911;
constexpr int32_t SettingsStoredSumOffset = 913;
constexpr int32_t SettingsReservedWordOffset = 917;
constexpr int32_t SettingsIdleSecondsOffset = 921;
constexpr int32_t SettingsFixedSize = 925;
// The skin path behind the fixed part: at most this many bytes are read.
constexpr int32_t SettingsSkinPathMaxRead = SkinPathSize - 1;
constexpr int32_t SettingsFileMaxSize = SettingsFixedSize + SkinPathSize;

// The hint word holds hint mode + HintWordTypeFactor * default game type.
constexpr int32_t HintWordTypeFactor = 1000;

// Everything the file holds, in file order; scores and names as they stand in the file (scrambled).
struct SettingsImage {
    uint8_t formatByte;
    int32_t windowX;
    int32_t windowY;
    int32_t hintWord;
    int32_t slotScore;
    int32_t autoSave;
    int32_t autoLoad;
    uint32_t slotSeconds;
    int32_t slotNext[NextBallCount];
    int32_t slotBoard[CellCount];
    HighScoreEntry tables[GameTypeCount][HighScoreRows];
    int16_t jumpDelay;
    int16_t appearDelay;
    int16_t moveDelay;
    int16_t explodeDelay;
    int32_t storedSum;
    int32_t reservedWord;
    int32_t idleSeconds;
    char skinPath[SkinPathSize];
    // Behind the skin path's NUL, where older files end: the language tag and its NUL, when there is room.
    char language[LanguageTagSize];
};

// Writes the fixed part, the skin path with its NUL and a chosen language's tag with its NUL into bytes (room for SettingsFileMaxSize);
// the number of bytes written.
int32_t EncodeSettings(const SettingsImage& image, uint8_t* bytes);
// Reads the fixed fields that lie wholly inside the first length bytes; a field cut off by the end of
// the file keeps the value image already holds.
void DecodeSettingsFixed(const uint8_t* bytes, int32_t length, SettingsImage* image);
// Reads the skin path from the bytes behind the fixed part, at most SettingsSkinPathMaxRead of them, up
// to the first NUL and always terminated; with no bytes behind the fixed part the path stays.
void DecodeSettingsSkinPath(const uint8_t* bytes, int32_t length, SettingsImage* image);

// The tamper sum: slot score, the 30 table scores and the 300 name bytes as signed 8-bit values,
// all as they stand, wrapping at 32 bits.
int32_t SettingsScoreSum(int32_t slotScore, const HighScoreEntry (&tables)[GameTypeCount][HighScoreRows]);

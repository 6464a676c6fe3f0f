// settings_file.cpp: reading the settings file at start-up and writing it at the end of the run.
#include "records/settings_file.h"

#include <cstring>

#include "engine/game_state.h"
#include "records/file_layer.h"
#include "records/high_scores.h"
#include "records/records_seam.h"
#include "records/saved_game.h"
#include "records/settings_format.h"

uint8_t formatByte = DefaultFormatByte;
int32_t storedSum;
int32_t reservedWord;

namespace {
constexpr int32_t MaxHintMode = 3;
constexpr int32_t DefaultHintMode = 3;

// The file's view of the records in memory.
void GatherSettings(SettingsImage* image)
{
    image->formatByte = formatByte;
    image->windowX = settings.windowX;
    image->windowY = settings.windowY;
    image->hintWord = settings.hintMode + HintWordTypeFactor * settings.defaultGameType;
    image->slotScore = quickSaveSlot.score;
    image->autoSave = settings.autoSave;
    image->autoLoad = settings.autoLoad;
    image->slotSeconds = quickSaveSlot.seconds;
    std::memcpy(image->slotNext, quickSaveSlot.next, sizeof image->slotNext);
    std::memcpy(image->slotBoard, quickSaveSlot.board, sizeof image->slotBoard);
    std::memcpy(image->tables, highScoreTables, sizeof image->tables);
    image->jumpDelay = settings.jumpDelay;
    image->appearDelay = settings.appearDelay;
    image->moveDelay = settings.moveDelay;
    image->explodeDelay = settings.explodeDelay;
    image->storedSum = storedSum;
    image->reservedWord = reservedWord;
    image->idleSeconds = settings.idleSeconds;
    std::memcpy(image->skinPath, settings.skinPath, sizeof image->skinPath);
}

// Everything of the fixed part but the hint word, which is split only once the file has passed.
void ApplyFixedSettings(const SettingsImage& image)
{
    formatByte = image.formatByte;
    settings.windowX = image.windowX;
    settings.windowY = image.windowY;
    quickSaveSlot.score = image.slotScore;
    settings.autoSave = image.autoSave;
    settings.autoLoad = image.autoLoad;
    quickSaveSlot.seconds = image.slotSeconds;
    std::memcpy(quickSaveSlot.next, image.slotNext, sizeof quickSaveSlot.next);
    std::memcpy(quickSaveSlot.board, image.slotBoard, sizeof quickSaveSlot.board);
    std::memcpy(highScoreTables, image.tables, sizeof highScoreTables);
    settings.jumpDelay = image.jumpDelay;
    settings.appearDelay = image.appearDelay;
    settings.moveDelay = image.moveDelay;
    settings.explodeDelay = image.explodeDelay;
    storedSum = image.storedSum;
    reservedWord = image.reservedWord;
    settings.idleSeconds = image.idleSeconds;
}

// A position beyond the full-screen client area lets the system place the window; signed, so a
// value equal to the limit and any negative value stay.
void CheckWindowPosition(SettingsImage* image)
{
    int32_t width = 0;
    int32_t height = 0;
    GetFullScreenClientSize(&width, &height);
    if (image->windowX > width || image->windowY > height) {
        image->windowX = DefaultWindowPosition;
        image->windowY = DefaultWindowPosition;
    }
}

// Options outside their ranges fall back to their defaults one by one, so no table or sheet is
// indexed with them. A negative idle time would drop balls at every tick; it means "off".
void SplitHintWord(int32_t hintWord)
{
    int32_t type = hintWord / HintWordTypeFactor;
    int32_t mode = hintWord % HintWordTypeFactor;
    settings.defaultGameType = type >= 0 && type < GameTypeCount ? static_cast<uint8_t>(type) : GameLines;
    settings.hintMode = mode >= 0 && mode <= MaxHintMode ? mode : DefaultHintMode;
    if (settings.idleSeconds < 0) settings.idleSeconds = 0;
}

// Names end inside their fields, and each table is in descending order (a stable sort keeps equal scores
// oldest first), as entering a new score takes for granted.
void TidyHighScores()
{
    for (auto& table : highScoreTables) {
        for (HighScoreEntry& entry : table) TerminateHighScoreName(&entry);
        for (int32_t i = 1; i < HighScoreRows; i++) {
            HighScoreEntry moving = table[i];
            int32_t j = i;
            while (j > 0 && table[j - 1].score < moving.score) {
                table[j] = table[j - 1];
                j--;
            }
            table[j] = moving;
        }
    }
}

int32_t ReadWhole(FileHandle* file, uint8_t* bytes, int32_t capacity)
{
    int32_t length = 0;
    while (length < capacity) {
        int32_t got = FileRead(file, bytes + length, capacity - length);
        if (got <= 0) break;
        length += got;
    }
    return length;
}
}

int32_t ReadSettings(const char* path)
{
    ResetSettings();
    ResetQuickSaveSlot();
    ResetHighScores();
    formatByte = DefaultFormatByte;
    storedSum = 0;
    reservedWord = CurrentDateWord();

    FileHandle file;
    if (FileOpenRead(path, &file) != 0) return 0;
    uint8_t bytes[SettingsFileMaxSize];
    int32_t length = ReadWhole(&file, bytes, SettingsFixedSize + SettingsSkinPathMaxRead);
    FileClose(&file);

    SettingsImage image;
    GatherSettings(&image);
    DecodeSettingsFixed(bytes, length, &image);
    CheckWindowPosition(&image);
    ApplyFixedSettings(image);
    if (ScoreSumMismatch()) return 1;

    DecodeSettingsSkinPath(bytes, length, &image);
    std::memcpy(settings.skinPath, image.skinPath, sizeof settings.skinPath);
    ScrambleScores();
    SplitHintWord(image.hintWord);
    TidyHighScores();
    return 0;
}

int32_t WriteSettings(const char* path)
{
    if (settings.autoSave) QuickSave();
    GetMainWindowPosition(&settings.windowX, &settings.windowY);
    ScrambleScores();
    SettingsImage image;
    GatherSettings(&image);
    // Back to plain values at once, so a later write or score never works on scrambled ones.
    int32_t sum = storedSum;
    ScrambleScores();
    storedSum = sum;

    uint8_t bytes[SettingsFileMaxSize];
    int32_t length = EncodeSettings(image, bytes);
    return FileReplace(path, bytes, length);
}

void ScrambleScores()
{
    quickSaveSlot.score = static_cast<int32_t>(static_cast<uint32_t>(quickSaveSlot.score) ^ ScoreWordMask);
    for (auto& table : highScoreTables) {
        for (HighScoreEntry& entry : table) {
            entry.score = static_cast<int32_t>(static_cast<uint32_t>(entry.score) ^ ScoreWordMask);
            for (char& byte : entry.name) byte = static_cast<char>(static_cast<uint8_t>(byte) ^ ScoreByteMask);
        }
    }
    storedSum = SettingsScoreSum(quickSaveSlot.score, highScoreTables);
}

int32_t ScoreSumMismatch() { return SettingsScoreSum(quickSaveSlot.score, highScoreTables) != storedSum ? 1 : 0; }

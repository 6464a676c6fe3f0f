// settings_file.cpp: reading the settings file at start-up and writing it, merged with the file on disk.
#include "records/settings_file.h"

#include <cstring>

#include "engine/game_state.h"
#include "records/file_layer.h"
#include "records/high_scores.h"
#include "records/records_seam.h"
#include "records/saved_game.h"
#include "records/settings_format.h"
#include "records/settings_merge.h"

NewerFormatBytes newerFormatBytes;

namespace {
constexpr int32_t MaxHintMode = 3;
constexpr int32_t DefaultHintMode = 3;
// Everything of a settings file that is ever looked at: the fixed part and the longest skin path.
constexpr int32_t SettingsReadLimit = SettingsFixedSize + SettingsSkinPathMaxRead;

// The file's view of the records in memory.
void GatherSettings(SettingsImage* image)
{
    image->formatByte = settings.formatByte;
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
    // The sum is the file's to bring: a file too short to hold it is tested against 0.
    image->storedSum = 0;
    image->reservedWord = settings.reservedWord;
    image->idleSeconds = settings.idleSeconds;
    std::memcpy(image->skinPath, settings.skinPath, sizeof image->skinPath);
    std::memcpy(image->language, settings.language, sizeof image->language);
    image->language[LanguageTagSize - 1] = 0;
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

// The options of an image that passed: what the Options dialog sets.
void ApplyOptions(const SettingsImage& image)
{
    settings.autoSave = image.autoSave;
    settings.autoLoad = image.autoLoad;
    settings.jumpDelay = image.jumpDelay;
    settings.appearDelay = image.appearDelay;
    settings.moveDelay = image.moveDelay;
    settings.explodeDelay = image.explodeDelay;
    settings.idleSeconds = image.idleSeconds;
    SplitHintWord(image.hintWord);
}

// The records from an image that passed: scores plain, tables tidy.
void ApplySettings(const SettingsImage& image)
{
    settings.formatByte = image.formatByte;
    settings.windowX = image.windowX;
    settings.windowY = image.windowY;
    quickSaveSlot.score = image.slotScore;
    quickSaveSlot.seconds = image.slotSeconds;
    std::memcpy(quickSaveSlot.next, image.slotNext, sizeof quickSaveSlot.next);
    std::memcpy(quickSaveSlot.board, image.slotBoard, sizeof quickSaveSlot.board);
    std::memcpy(highScoreTables, image.tables, sizeof highScoreTables);
    settings.reservedWord = image.reservedWord;
    std::memcpy(settings.skinPath, image.skinPath, sizeof settings.skinPath);
    std::memcpy(settings.language, image.language, sizeof settings.language);
    ApplyOptions(image);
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

// Turns the slot score and the tables from plain to scrambled or back (its own inverse); the sum of the
// values it leaves.
int32_t ScrambleImageScores(int32_t* slotScore, HighScoreEntry (&tables)[GameTypeCount][HighScoreRows])
{
    *slotScore = static_cast<int32_t>(static_cast<uint32_t>(*slotScore) ^ ScoreWordMask);
    for (auto& table : tables) {
        for (HighScoreEntry& entry : table) {
            entry.score = static_cast<int32_t>(static_cast<uint32_t>(entry.score) ^ ScoreWordMask);
            for (char& byte : entry.name) byte = static_cast<char>(static_cast<uint8_t>(byte) ^ ScoreByteMask);
        }
    }
    return SettingsScoreSum(*slotScore, tables);
}

// The bytes of a settings file onto image, whose fields stand for those the bytes do not reach (so a short
// file is tested on what is in memory, as the program always has). 0 = passed the tamper test: image holds
// plain scores, the skin path and tidy tables; 1 = failed, and image is not to be used.
int32_t DecodeSettingsImage(const uint8_t* bytes, int32_t length, SettingsImage* image)
{
    DecodeSettingsFixed(bytes, length, image);
    if (SettingsScoreSum(image->slotScore, image->tables) != image->storedSum) return 1;
    DecodeSettingsSkinPath(bytes, length, image);
    ScrambleImageScores(&image->slotScore, image->tables);
    for (auto& table : image->tables) TidyHighScoreTable(table);
    return 0;
}

// Up to capacity bytes from the start of the file at path; -1 when it cannot be opened.
int32_t ReadFileStart(const char* path, uint8_t* bytes, int32_t capacity)
{
    FileHandle file;
    if (FileOpenRead(path, &file) != 0) return -1;
    int32_t length = 0;
    while (length < capacity) {
        int32_t got = FileRead(&file, bytes + length, capacity - length);
        if (got <= 0) break;
        length += got;
    }
    FileClose(&file);
    return length;
}

// The bytes behind the skin path's NUL of a file of a newer format, at most up to the read limit.
void KeepNewerFormatBytes(const uint8_t* bytes, int32_t length, uint8_t formatByte)
{
    newerFormatBytes.length = 0;
    if (bytes == nullptr || formatByte <= DefaultFormatByte) return;
    int32_t end = length < SettingsReadLimit ? length : SettingsReadLimit;
    int32_t at = SettingsFixedSize;
    while (at < end && bytes[at] != 0) at++;
    if (at + 1 >= end) return;
    newerFormatBytes.length = end - (at + 1);
    std::memcpy(newerFormatBytes.bytes, bytes + at + 1, static_cast<size_t>(newerFormatBytes.length));
}

void SetFirstStartRecords()
{
    newerFormatBytes.length = 0;
    ResetSettings();
    ResetQuickSaveSlot();
    ResetHighScores();
    settings.formatByte = DefaultFormatByte;
    settings.reservedWord = CurrentDateWord();
}

// The file at path as another copy of the game (or the player) left it, tested as at start-up from a first
// start's values, so a file that would be refused there brings nothing. 0 = passed: stored holds plain
// scores and tidy tables; 1 = no file, or it failed.
int32_t ReadSettingsOnDisk(const char* path, SettingsImage* stored)
{
    uint8_t bytes[SettingsFileMaxSize];
    int32_t length = ReadFileStart(path, bytes, SettingsReadLimit);
    if (length < 0) return 1;
    *stored = SettingsImage{};
    stored->slotScore = FirstRunSlot().score;
    FillDefaultHighScores(stored->tables);
    stored->storedSum = 0;
    return DecodeSettingsImage(bytes, length, stored);
}

void MergeTables(const SettingsImage& stored)
{
    for (int32_t t = 0; t < GameTypeCount; t++)
        MergeHighScoreTables(stored.tables[t], highScoreTables[t], highScoreTables[t]);
}

// Another copy of the game may have written the file since this one read it: its scores join ours.
void MergeTablesOnDisk(const char* path)
{
    SettingsImage stored;
    if (ReadSettingsOnDisk(path, &stored) != 0) return;
    MergeTables(stored);
}
}  // namespace

int32_t SettingsFileRefused(const char* path)
{
    SettingsImage stored;
    return ReadSettingsOnDisk(path, &stored);
}

int32_t TakeSettingsOnDisk(const char* path, int32_t parts)
{
    SettingsImage stored;
    if (ReadSettingsOnDisk(path, &stored) != 0) return 1;
    MergeTables(stored);
    if (parts & SettingsPartOptions) ApplyOptions(stored);
    if (parts & SettingsPartSlot) {
        quickSaveSlot.score = stored.slotScore;
        quickSaveSlot.seconds = stored.slotSeconds;
        std::memcpy(quickSaveSlot.next, stored.slotNext, sizeof quickSaveSlot.next);
        std::memcpy(quickSaveSlot.board, stored.slotBoard, sizeof quickSaveSlot.board);
    }
    if (parts & SettingsPartSkin) std::memcpy(settings.skinPath, stored.skinPath, sizeof settings.skinPath);
    return 0;
}

int32_t ReadSettings(const char* path)
{
    uint8_t bytes[SettingsFileMaxSize];
    int32_t length = ReadFileStart(path, bytes, SettingsReadLimit);
    if (length < 0) {
        SetFirstStartRecords();
        return 0;
    }
    int32_t refused = ReadSettingsBytes(bytes, length);
    if (!refused) ReadSlotRecordBeside(path);
    return refused;
}

int32_t ReadSettingsBytes(const uint8_t* bytes, int32_t length)
{
    SetFirstStartRecords();
    SettingsImage image;
    GatherSettings(&image);
    if (DecodeSettingsImage(bytes, bytes ? length : 0, &image) != 0) return 1;
    CheckWindowPosition(&image);
    ApplySettings(image);
    KeepNewerFormatBytes(bytes, length, image.formatByte);
    return 0;
}

int32_t WriteSettingsFileAtEnd(const char* path)
{
    if (settings.autoSave) QuickSave();
    return WriteSettingsFile(path);
}

int32_t WriteSettingsFile(const char* path)
{
    GetMainWindowPosition(&settings.windowX, &settings.windowY);
    MergeTablesOnDisk(path);
    uint8_t bytes[SettingsFileMaxSize];
    int32_t length = EncodeRunningSettings(bytes);
    if (FileReplace(path, bytes, length) != 0) return 1;
    // The slot's record beside it; should that write fail, the old record no longer replays to the new
    // slot and is dropped at the resume: the slot itself is safe.
    WriteSlotRecordBeside(path);
    return 0;
}

int32_t EncodeRunningSettings(uint8_t* bytes)
{
    SettingsImage image;
    GatherSettings(&image);
    image.storedSum = ScrambleImageScores(&image.slotScore, image.tables);
    int32_t length = EncodeSettings(image, bytes);
    // Behind the path, as far as a read takes in (a longer path since leaves less room).
    int32_t kept = newerFormatBytes.length;
    if (settings.formatByte <= DefaultFormatByte) kept = 0;
    if (kept > SettingsReadLimit - length) kept = SettingsReadLimit - length;
    if (kept > 0) std::memcpy(bytes + length, newerFormatBytes.bytes, static_cast<size_t>(kept));
    return length + (kept > 0 ? kept : 0);
}

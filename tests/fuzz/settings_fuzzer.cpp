// settings_fuzzer.cpp: libFuzzer target: any bytes as a settings file, read into the running records, written
// back to bytes and read again (the same records and the same bytes must come back), then the quick-save
// slot resumed as the start-up resumes it, one turn played, and the game kept in the slot again. The same
// bytes as the change times' stored text, and as a record compared part by part with the one written.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/game_state.h"
#include "records/high_scores.h"
#include "records/saved_game.h"
#include "records/settings_file.h"
#include "records/settings_format.h"
#include "records/settings_merge.h"
#include "records/step_back.h"
#include "tests/fuzz/record_fuzz_checks.h"

namespace {
// The clock runs in milliseconds on 32 bits: a slot time beyond this many seconds comes back wrapped.
constexpr uint32_t ClockReachSeconds = UINT32_MAX / 1000u;

struct Records {
    Settings options;
    QuickSaveSlot slot;
    HighScoreEntry tables[GameTypeCount][HighScoreRows];
    uint8_t format;
    int32_t reserved;
};

Records TakeRecords()
{
    Records records;
    records.options = settings;
    records.slot = quickSaveSlot;
    std::memcpy(records.tables, highScoreTables, sizeof records.tables);
    records.format = settings.formatByte;
    records.reserved = settings.reservedWord;
    return records;
}

bool SameOptions(const Settings& a, const Settings& b)
{
    return a.defaultGameType == b.defaultGameType && a.hintMode == b.hintMode && a.autoSave == b.autoSave &&
           a.autoLoad == b.autoLoad && a.jumpDelay == b.jumpDelay && a.appearDelay == b.appearDelay &&
           a.explodeDelay == b.explodeDelay && a.moveDelay == b.moveDelay && a.windowX == b.windowX &&
           a.windowY == b.windowY && a.idleSeconds == b.idleSeconds && std::strcmp(a.skinPath, b.skinPath) == 0;
}

bool SameRecords(const Records& a, const Records& b)
{
    return SameOptions(a.options, b.options) && std::memcmp(&a.slot, &b.slot, sizeof a.slot) == 0 &&
           std::memcmp(a.tables, b.tables, sizeof a.tables) == 0 && a.format == b.format && a.reserved == b.reserved;
}

// What every accepted file leaves: options in their ranges, paths and names ending in their buffers, and
// tables best first.
void RequireTidyRecords()
{
    Require(settings.hintMode >= 0 && settings.hintMode <= 3);
    Require(settings.defaultGameType < GameTypeCount);
    Require(settings.idleSeconds >= 0);
    Require(std::memchr(settings.skinPath, 0, sizeof settings.skinPath) != nullptr);
    for (const auto& table : highScoreTables) {
        for (int32_t r = 0; r < HighScoreRows; r++) {
            Require(std::memchr(table[r].name, 0, HighScoreNameSize) != nullptr);
            if (r > 0) Require(table[r - 1].score >= table[r].score);
        }
    }
}

// The slot, quick-saved again from the game it was resumed into, is the same slot; where the board had
// no room the next colours were drawn anew, and a time beyond the clock's reach comes back wrapped.
void RequireSameSlot(const QuickSaveSlot& before, const QuickSaveSlot& after, int32_t room)
{
    Require(std::memcmp(before.board, after.board, sizeof before.board) == 0);
    Require(before.score == after.score);
    Require(before.next[0] / SlotTypeFactor == after.next[0] / SlotTypeFactor);
    if (before.seconds <= ClockReachSeconds) Require(before.seconds == after.seconds);
    for (int32_t i = 0; i < NextBallCount; i++) {
        int32_t a = before.next[i] % SlotTypeFactor;
        int32_t b = after.next[i] % SlotTypeFactor;
        Require(a / 10 == b / 10);
        if (room) Require(a == b);
    }
}
// Any text as the change times: no time below 0, and the times written as text read back the same.
void RequireTimesReadBack(const uint8_t* data, size_t size)
{
    char text[ChangeTimesTextSize + 1] = {};
    std::memcpy(text, data, size < sizeof text - 1 ? size : sizeof text - 1);
    SettingsChangeTimes times = ParseChangeTimes(text);
    Require(times.options >= 0 && times.slot >= 0 && times.skin >= 0);
    char again[ChangeTimesTextSize];
    FormatChangeTimes(times, again, ChangeTimesTextSize);
    SettingsChangeTimes back = ParseChangeTimes(again);
    Require(back.options == times.options && back.slot == times.slot && back.skin == times.skin);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Records firstStart = [] {
        StartFuzzInput();
        ReadSettingsBytes(nullptr, 0);
        return TakeRecords();
    }();
    StartFuzzInput();
    std::memset(&game, 0, sizeof game);
    std::memset(&undoSnapshot, 0, sizeof undoSnapshot);
    int32_t length = size > static_cast<size_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(size);

    RequireTimesReadBack(data, size);
    {
        uint8_t first[SettingsFileMaxSize];
        int32_t firstLength = EncodeRunningSettings(first);
        int32_t parts = ChangedSettingsParts(data, length, first, firstLength);
        Require((parts & ~(SettingsPartOptions | SettingsPartSlot | SettingsPartSkin)) == 0);
    }

    if (ReadSettingsBytes(data, length) != 0) {
        // A refused file leaves a first start's records.
        Require(SameRecords(TakeRecords(), firstStart));
        return 0;
    }
    RequireTidyRecords();
    Records read = TakeRecords();

    // What is written reads back as the same records, and writing those again gives the same bytes.
    uint8_t bytes[SettingsFileMaxSize];
    int32_t written = EncodeRunningSettings(bytes);
    Require(written > SettingsFixedSize && written <= SettingsFileMaxSize);
    Require(ReadSettingsBytes(bytes, written) == 0);
    Require(SameRecords(TakeRecords(), read));
    uint8_t again[SettingsFileMaxSize];
    Require(EncodeRunningSettings(again) == written);
    Require(std::memcmp(bytes, again, static_cast<size_t>(written)) == 0);

    // The slot as the start-up resumes it, before any game has run.
    QuickSaveSlot slot = quickSaveSlot;
    bool slotAccepted = IsValidQuickSaveSlot(slot);
    ResumeGame("*");
    RequirePlayableGame();
    int32_t room = HasRoomForNextBalls();
    QuickSave();
    Require(IsValidQuickSaveSlot(quickSaveSlot));
    if (slotAccepted) RequireSameSlot(slot, quickSaveSlot, room);

    // The slot goes through the file once more, then the game plays on.
    written = EncodeRunningSettings(bytes);
    Require(ReadSettingsBytes(bytes, written) == 0);
    Require(IsValidQuickSaveSlot(quickSaveSlot));
    RequireATurnKeepsItResumable();
    return 0;
}

// history_writes.cpp: a finished game into the history file, and what the player is told when it fails.
#include "game/history_writes.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/game_state.h"
#include "game/data_paths.h"
#include "game/dialogs_seam.h"
#include "game/flow_state.h"
#include "game/history_seam.h"
#include "game/program_seam.h"
#include "presentation/message_text.h"
#include "records/game_code.h"
#include "records/records_seam.h"
#include "texts/text_catalogue.h"

namespace {

// The settings' failed writes' words (game/settings_writes), for the history file.
constexpr const char* HistoryNotSavedText = "message.history_not_saved";
constexpr const char* HistoryNotSavedCaption = "message.settings_save_error";
constexpr const char* HistorySetAsideText = "message.history_set_aside";
constexpr const char* HistorySetAsideCaption = "statistics.caption";

// The flag is set before the message goes up, so a merge that runs while it is open doesn't tell
// the player again.
void TellSetAside(int32_t flags, const char* asidePath)
{
    if (!(flags & HistorySetAside) || flow.historySetAsideTold) return;
    flow.historySetAsideTold = 1;
    std::string text = TextFilled(HistorySetAsideText, {{"file", asidePath}});
    ShowErrorMessage(text.c_str(), TextOf(HistorySetAsideCaption).c_str());
}

void TellWrite(int32_t flags, const char* path)
{
    // A write that succeeds rearms the message: failures at writes 1 and 2 are told once, and
    // after a good write 3 a failure at write 4 is told anew.
    if (!(flags & HistoryWriteFailed)) {
        flow.historyWriteFailed = 0;
        return;
    }
    if (flow.historyWriteFailed) return;
    flow.historyWriteFailed = 1;
    std::string text = TextFilled(HistoryNotSavedText, {{"file", path}});
    ShowErrorMessage(text.c_str(), TextOf(HistoryNotSavedCaption).c_str());
}

// The file merged into the running copy and, with write, written with entry (when it is not null).
void MergeAndKeep(const HistoryEntry* entry, bool write)
{
    if (flow.historyPath[0] == '\0') return;
    const char* path = flow.historyPath;
    // Zeroed, so it reads as an empty text when nothing is set aside.
    char asidePath[HistoryAsidePathSize] = {};
    FetchStoredHistory(path);
    int32_t flags = write ? WriteHistoryFile(path, entry, asidePath, sizeof asidePath)
                          : MergeHistoryFile(path, asidePath, sizeof asidePath);
    // The aside path is handed on only when the file was set aside and HistoryStuck is clear;
    // otherwise the front end gets "". The player is told of the set-aside in both cases.
    KeepHistory(path, (flags & HistorySetAside) && !(flags & HistoryStuck) ? asidePath : "");
    TellSetAside(flags, asidePath);
    // A plain merge has written nothing, so its flags must not clear historyWriteFailed.
    if (write) TellWrite(flags, path);
}

}  // namespace

void BuildHistoryLocation(const char* settingsPath, char* path, int32_t size)
{
    // The later of the two separators ends the folder, and the count keeps it: in
    // "C:\Games\orvanta.ini" it is at index 8, so 9 characters, "C:\Games\", go before the name.
    // With no separator the count is 0 and the name stands alone.
    const char* slash = std::strrchr(settingsPath, '\\');
    const char* forward = std::strrchr(settingsPath, '/');
    if (forward != nullptr && (slash == nullptr || forward > slash)) slash = forward;
    int folder = slash == nullptr ? 0 : static_cast<int>(slash - settingsPath + 1);
    int written = std::snprintf(path, static_cast<size_t>(size), "%.*s%s", folder, settingsPath, HistoryFileName);
    // A folder too long for the name: the current folder's file rather than a cut path.
    if (written < 0 || written >= size) {
        std::snprintf(path, static_cast<size_t>(size), "%s", HistoryFileName);
    }
}

void StartHistory(uint32_t run, const char* settingsPath)
{
    // The path comes first, because MergeAndKeep does nothing while it is empty.
    BuildHistoryLocation(settingsPath, flow.historyPath, HistoryPathSize);
    flow.historyRun = run;
    flow.historyGames = 0;
    MergeAndKeep(nullptr, false);
}

// Each call uses up a serial number, the run's first game getting 1, so call it once for a
// finished game and while `game` still holds that game.
HistoryEntry FinishedGameEntry()
{
    HistoryEntry entry{};
    entry.endedAt = CurrentUtcSeconds();
    entry.run = flow.historyRun;
    entry.serial = ++flow.historyGames;
    entry.gameType = game.gameType;
    entry.score = game.score;
    entry.moves = game.moveCount;
    // The unsigned clock is capped before the cast, so a huge value can't turn negative.
    entry.seconds = static_cast<int32_t>(ElapsedSeconds() > INT32_MAX ? INT32_MAX : ElapsedSeconds());
    entry.hints = game.hintsTaken;
    // The code names the game's own seed; a daily game's seed names its day.
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    // The date is packed as decimal digits: 9 March 2024 gives 20240000 + 300 + 9 = 20240309.
    entry.dailyDay = DailyDate(game.seed, &year, &month, &day) ? year * 10000 + month * 100 + day : NoDailyDay;
    static_assert(HistoryCodeSize >= GameCodeSize, "a history entry holds a whole game code");
    FormatGameCode(static_cast<uint8_t>(game.gameType), game.seed, entry.code);
    return entry;
}

void RecordFinishedGame()
{
    if (!flow.startupComplete) return;
    HistoryEntry entry = FinishedGameEntry();
    MergeAndKeep(&entry, true);
}

// Must run before NewGame replaces the state it reads. GameOver clears game.running, so a game it
// has recorded isn't entered twice.
void RecordAbandonedGame()
{
    if (game.running && game.moveCount > 0) {
        RecordFinishedGame();
    }
}

void RefreshHistory() { MergeAndKeep(nullptr, false); }

void ShowHistoryStatistics()
{
    RefreshHistory();
    ShowStatistics();
}

// The null entry writes the merged history without adding a game.
void SyncHistory()
{
    if (!flow.startupComplete) return;
    MergeAndKeep(nullptr, true);
}

int32_t ImportHistory(const char* path)
{
    // A failed import returns before the history file is touched. After a good one the result is 0
    // even if the write fails, which TellWrite reports.
    if (MergeImportedHistory(path) != 0) return 1;
    MergeAndKeep(nullptr, true);
    return 0;
}

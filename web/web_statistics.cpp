// web_statistics.cpp: the Statistics dialog for the browser (the figures of every type as JSON for the
// page) and the history file's fetches and stores through the page's storage.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "game/dialogs_seam.h"
#include "game/flow_state.h"
#include "game/history_seam.h"
#include "records/calendar.h"
#include "records/file_layer.h"
#include "records/game_history.h"
#include "records/history_statistics.h"
#include "records/records_seam.h"
#include "web/page_calls.h"
#include "web/web_canvas.h"
#include "web/web_run.h"
#include "game/record_commands.h"

namespace {

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

template <typename Value, typename Write>
std::string List(const Value* values, int32_t count, Write write)
{
    std::string text = "[";
    for (int32_t i = 0; i < count; ++i) text += (i > 0 ? "," : "") + write(values[i]);
    return text + "]";
}

std::string TypeJson(int32_t type, int32_t today)
{
    TypeStatistics f = ComputeStatistics(gameHistory, type, today);
    auto whole = [](int32_t v) { return std::to_string(v); };
    auto decimal = [](double v) { return Number(v); };
    return std::string("{\"name\":\"") + GameTypeText(static_cast<uint8_t>(type)) +
           "\",\"games\":" + std::to_string(f.games) + ",\"mean\":" + Number(f.meanScore) +
           ",\"median\":" + Number(f.medianScore) + ",\"best\":" + std::to_string(f.bestScore) +
           ",\"bestEndedAt\":" + std::to_string(f.bestEndedAt) + ",\"totalSeconds\":" + std::to_string(f.totalSeconds) +
           ",\"movesPerGame\":" + Number(f.movesPerGame) + ",\"binStart\":" + std::to_string(f.binStart) +
           ",\"binWidth\":" + std::to_string(f.binWidth) + ",\"bins\":" + List(f.binGames, f.binCount, whole) +
           ",\"recent\":" + List(f.recentScores, f.recentCount, whole) +
           ",\"recentMeans\":" + List(f.recentMeans, f.recentCount, decimal) +
           ",\"dailyDays\":" + std::to_string(f.dailyDays) + ",\"currentStreak\":" + std::to_string(f.currentStreak) +
           ",\"longestStreak\":" + std::to_string(f.longestStreak) +
           ",\"bestDaily\":" + std::to_string(f.bestDailyScore) + "}";
}

}  // namespace

// Every type's figures, with the running game's type chosen: {"type":n,"types":[{...},...]}, the fields
// named as TypeStatistics names them.
std::string StatisticsJson()
{
    int32_t today = UtcDateOfTime(CurrentUtcSeconds());
    std::string text =
        "{\"type\":" + std::to_string(game.gameType < GameTypeCount ? game.gameType : 0) + ",\"types\":[";
    for (int32_t type = 0; type < GameTypeCount; ++type) text += (type > 0 ? "," : "") + TypeJson(type, today);
    return text + "]}";
}

void ShowStatistics()
{
    PresentCanvas();
    std::string figures = StatisticsJson();
    // Inside a game's end ("Statistics..." on "Play again?") the flow waits for the dialog to close.
    if (!game.running) {
        WebShowStatisticsAndWait(figures.c_str());
    } else {
        WebShowStatistics(figures.c_str());
    }
}

// Two tabs that end a game at once both read the stored history before either wrote it, so the write of
// one leaves out the other's game. Each tab therefore also stores its own run's games under a key of its
// own; every tab takes in the other tabs' keys before it reads, and a tab whose write holds them removes
// them. The files for the page: beside the history's path, ".tab-N" for the other tabs' games and ".own"
// for this tab's.
void FetchStoredHistory(const char* path)
{
    int32_t others = WebFetchStoredHistory(path);
    for (int32_t i = 1; i <= others; ++i) {
        std::string other = std::string(path) + ".tab-" + std::to_string(i);
        // A key another tab damaged is left out; that tab's own history still holds its games.
        MergeImportedHistory(other.c_str());
        std::remove(other.c_str());
    }
}

void KeepHistory(const char* path, const char* asidePath)
{
    std::vector<HistoryEntry> own;
    for (const HistoryEntry& entry : gameHistory) {
        if (entry.run == flow.historyRun) own.push_back(entry);
    }
    std::string ownPath = std::string(path) + ".own";
    std::vector<uint8_t> bytes = EncodeHistory(own);
    int32_t written = own.empty() ? 1 : FileReplace(ownPath.c_str(), bytes.data(), static_cast<int32_t>(bytes.size()));
    WebKeepHistory(path, asidePath, written == 0 ? ownPath.c_str() : "");
}

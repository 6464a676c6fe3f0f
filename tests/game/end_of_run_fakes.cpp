// end_of_run_fakes.cpp: recording stand-ins for the front end and records calls of Shutdown and the settings writes.
#include "tests/game/end_of_run_fakes.h"

#include "game/dialogs_seam.h"
#include "game/program_seam.h"
#include "game/flow_state.h"
#include "game/settings_writes.h"
#include "presentation/drawing_seam.h"
#include "game/history_seam.h"
#include "game/history_writes.h"
#include "records/game_history.h"
#include "records/records_seam.h"
#include "records/settings_file.h"

// Replaces the calls that end a run or write settings and history with versions that append a line
// to the log endOfRunLog points at and return preset answers. A test points the log somewhere,
// resets the fakes, sets the answers it wants, runs the real code and compares the log with the
// calls it expects. Some replacements stay silent and add no line.
std::vector<std::string>* endOfRunLog;
int32_t fakeSettingsWriteResult;
int32_t fakeHistoryWriteResult;
void (*onSettingsWrite)();

namespace {

void Log(const std::string& text)
{
    if (endOfRunLog != nullptr) {
        endOfRunLog->push_back(text);
    }
}

}  // namespace

void ResetEndOfRunFakes()
{
    fakeSettingsWriteResult = 0;
    fakeHistoryWriteResult = 0;
    flow.historyWriteFailed = 0;
    flow.historyGames = 0;
    // The history's place, as StartHistory names it at a run's start.
    BuildHistoryLocation(FakeSettingsLocation, flow.historyPath, HistoryPathSize);
    onSettingsWrite = nullptr;
    // The flow flags outlive a test: a failure already told in one would keep the next test's
    // first failure from being told.
    flow.settingsWriteFailed = 0;
}

std::vector<std::string> EndOfRunCalls()
{
    // The write comes second, so a message about its failure belongs at index 2, before
    // ReleaseDrawingSurface.
    return {"ReleaseSkinPictures", std::string("WriteSettingsFileAtEnd ") + FakeSettingsLocation,
            "ReleaseDrawingSurface", "CloseHelp", "QuitProgram"};
}

void ReleaseSkinPictures() { Log("ReleaseSkinPictures"); }
void ReleaseDrawingSurface() { Log("ReleaseDrawingSurface"); }
const char* SettingsLocation() { return FakeSettingsLocation; }
void SettingsWriteEnded(const char*, int32_t) {}
int32_t WriteSettingsFileAtEnd(const char* path)
{
    Log(std::string("WriteSettingsFileAtEnd ") + path);
    // The hook runs after the line is logged and before the result is read, so it can still change
    // the answer to this very write.
    if (onSettingsWrite != nullptr) {
        onSettingsWrite();
    }
    return fakeSettingsWriteResult;
}
int32_t WriteSettingsFile(const char* path)
{
    Log(std::string("WriteSettingsFile ") + path);
    if (onSettingsWrite != nullptr) {
        onSettingsWrite();
    }
    return fakeSettingsWriteResult;
}
void ShowErrorMessage(const char* text, const char* caption)
{
    // Caption first, then text, because FakeSettingsMessage is spelled in that order and compared
    // whole.
    Log(std::string("ShowErrorMessage ") + caption + ": " + text);
}
void CloseHelp() { Log("CloseHelp"); }
void ShowStatistics() { Log("ShowStatistics"); }
// The history file's calls (records/game_history): what the flow hands them, and the result it is told.
int32_t WriteHistoryFile(const char* path, const HistoryEntry* entry, char*, int32_t)
{
    Log(std::string("WriteHistoryFile ") + path + " score " + std::to_string(entry->score) + " moves " +
        std::to_string(entry->moves) + " seconds " + std::to_string(entry->seconds));
    return fakeHistoryWriteResult;
}
int32_t MergeHistoryFile(const char* path, char*, int32_t)
{
    Log(std::string("MergeHistoryFile ") + path);
    // Succeeds whatever fakeHistoryWriteResult holds; that variable steers WriteHistoryFile alone.
    return 0;
}
int32_t MergeImportedHistory(const char* path)
{
    Log(std::string("MergeImportedHistory ") + path);
    return 1;
}
void FetchStoredHistory(const char*) {}
void KeepHistory(const char*, const char*) {}
int64_t CurrentUtcSeconds() { return FakeUtcSeconds; }
void QuitProgram() { Log("QuitProgram"); }

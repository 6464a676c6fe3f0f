// end_of_run_fakes.h: recording stand-ins for what the real Shutdown and the settings writes call: the
// surface, the settings file, the messages, the help viewer and the message loop.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Where the stand-ins write their calls; each test binary points it at its own call log.
extern std::vector<std::string>* endOfRunLog;
// The path SettingsLocation answers.
constexpr const char* FakeSettingsLocation = "C:\\games\\orvanta.ini";

// WriteSettingsFileAtEnd and WriteSettingsFile answer this (0 = written, 1 = not written); ResetEndOfRunFakes sets 0.
extern int32_t fakeSettingsWriteResult;
// The message the settings writes show for FakeSettingsLocation, as ShowErrorMessage logs it.
constexpr const char* FakeSettingsMessage =
    "ShowErrorMessage Settings save error: Unable to write file \"C:\\games\\orvanta.ini\"! The settings and high "
    "scores were not saved.";

// WriteHistoryFile answers this (its flags, records/game_history.h); ResetEndOfRunFakes sets 0.
extern int32_t fakeHistoryWriteResult;
// The time CurrentUtcSeconds answers.
constexpr int64_t FakeUtcSeconds = 1797638400;
constexpr const char* FakeHistoryLocation = "C:\\games\\orvanta-history.dat";

// Called by WriteSettingsFileAtEnd and WriteSettingsFile before they answer, so a test sees the records as the file
// would get them; nullptr = nothing.
extern void (*onSettingsWrite)();

// Writes that succeed, no hook, no failure told before (the flags of game/settings_writes and
// game/history_writes cleared), and a run that has started.
void ResetEndOfRunFakes();
// The calls one Shutdown makes, in its order.
std::vector<std::string> EndOfRunCalls();

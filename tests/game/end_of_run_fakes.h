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

// Called by WriteSettingsFileAtEnd and WriteSettingsFile before they answer, so a test sees the records as the file
// would get them; nullptr = nothing.
extern void (*onSettingsWrite)();

// Writes that succeed, no hook, and no failure told before (the flag of game/settings_writes cleared).
void ResetEndOfRunFakes();
// The calls one Shutdown makes, in its order.
std::vector<std::string> EndOfRunCalls();

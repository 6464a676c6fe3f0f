// end_of_run_fakes.h: recording stand-ins for what the real Shutdown calls: the surface, the settings
// file, the help viewer and the message loop.
#pragma once

#include <string>
#include <vector>

// Where the stand-ins write their calls; each test binary points it at its own call log.
extern std::vector<std::string>* endOfRunLog;
// The path SettingsLocation answers.
constexpr const char* FakeSettingsLocation = "C:\\games\\orvanta.ini";

// The calls one Shutdown makes, in its order.
std::vector<std::string> EndOfRunCalls();

// end_of_run_fakes.cpp: recording stand-ins for the front end and records calls of Shutdown.
#include "tests/game/end_of_run_fakes.h"

#include "game/dialogs_seam.h"
#include "game/program_seam.h"
#include "presentation/drawing_seam.h"
#include "records/settings_file.h"

std::vector<std::string>* endOfRunLog;

namespace {

void Log(const std::string& text)
{
    if (endOfRunLog != nullptr) {
        endOfRunLog->push_back(text);
    }
}

}  // namespace

std::vector<std::string> EndOfRunCalls()
{
    return {"ReleaseSkinPictures", std::string("WriteSettings ") + FakeSettingsLocation, "ReleaseDrawingSurface",
            "CloseHelp", "QuitProgram"};
}

void ReleaseSkinPictures() { Log("ReleaseSkinPictures"); }
void ReleaseDrawingSurface() { Log("ReleaseDrawingSurface"); }
const char* SettingsLocation() { return FakeSettingsLocation; }
int32_t WriteSettings(const char* path)
{
    Log(std::string("WriteSettings ") + path);
    return 0;
}
void CloseHelp() { Log("CloseHelp"); }
void QuitProgram() { Log("QuitProgram"); }

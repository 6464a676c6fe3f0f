// settings_writes.cpp: writing the settings file at the safe moments and at the end, telling the player of a failure.
#include "game/settings_writes.h"

#include <string>

#include "game/flow_state.h"
#include "game/program_seam.h"
#include "presentation/message_text.h"
#include "game/shutdown.h"
#include "records/settings_file.h"
#include "texts/text_catalogue.h"

namespace {

// In the manner of the program's other messages; %s stands for the settings file's path.
constexpr const char* SettingsNotSavedText = "message.settings_not_saved";
constexpr const char* SettingsNotSavedCaption = "message.settings_save_error";

void TellSettingsNotSaved(const char* path)
{
    std::string text = TextFilled(SettingsNotSavedText, {{"file", path}});
    ShowErrorMessage(text.c_str(), TextOf(SettingsNotSavedCaption).c_str());
}

}  // namespace

void WriteSettingsNow()
{
    // The end of the run has written the file for the last time; a later write could only undo it.
    if (flow.shutdownDone) {
        return;
    }
    const char* path = SettingsLocation();
    int32_t failed = WriteSettingsFile(path);
    SettingsWriteEnded(path, failed);
    if (!failed) {
        flow.settingsWriteFailed = 0;
        return;
    }
    if (!flow.settingsWriteFailed) {
        flow.settingsWriteFailed = 1;
        TellSettingsNotSaved(path);
    }
}

void WriteSettingsAtEnd()
{
    const char* path = SettingsLocation();
    int32_t failed = WriteSettingsFileAtEnd(path);
    SettingsWriteEnded(path, failed);
    if (!failed) {
        flow.settingsWriteFailed = 0;
        return;
    }
    flow.settingsWriteFailed = 1;
    TellSettingsNotSaved(path);
}

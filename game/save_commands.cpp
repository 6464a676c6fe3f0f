// save_commands.cpp: saving to a chosen file or the slot, and telling the player when the file is not written.
#include "game/save_commands.h"

#include <string>

#include "game/file_choice_seam.h"
#include "game/program_seam.h"
#include "game/settings_writes.h"
#include "presentation/message_text.h"
#include "records/saved_game.h"

namespace {

// In the manner of the program's other messages; %s stands for the path as the player chose it.
constexpr const char* GameNotSavedText = "Unable to write file \"%s\"! The game was not saved.";
constexpr const char* GameNotSavedCaption = "Game save error";

}  // namespace

void SaveGameToChosenFile()
{
    // A cancelled dialog gives no name: nothing is written and there is nothing to tell.
    const char* path = ChooseGameFile(1);
    if (path == nullptr || SaveGameFile(path) == 0) {
        return;
    }
    std::string text = SpliceMessagePath(GameNotSavedText, path);
    ShowErrorMessage(text.c_str(), GameNotSavedCaption);
}

void QuickSaveAndStore()
{
    QuickSave();
    WriteSettingsNow();
}

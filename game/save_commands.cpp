// save_commands.cpp: saving to a chosen file or the slot, loading a chosen file, and telling the player
// when a file is not written or not a saved game.
#include "game/save_commands.h"

#include <string>

#include "game/file_choice_seam.h"
#include "game/program_seam.h"
#include "game/settings_writes.h"
#include "presentation/message_text.h"
#include "records/saved_game.h"
#include "texts/text_catalogue.h"

namespace {

// In the manner of the program's other messages; %s stands for the path as the player chose it.
constexpr const char* GameNotSavedText = "message.game_not_saved";
constexpr const char* GameNotSavedCaption = "message.game_save_error";
// %s stands for the file's name without its folder: the player knows which file they picked.
constexpr const char* NotASavedGameText = "message.not_a_saved_game";
constexpr const char* NotASavedGameCaption = "message.load_game";

// The part of path after its last folder separator (either kind: the game runs on both).
const char* FileNamePart(const char* path)
{
    const char* name = path;
    for (const char* at = path; *at != '\0'; ++at) {
        if (*at == '/' || *at == '\\') name = at + 1;
    }
    return name;
}

}  // namespace

void SaveGameToChosenFile()
{
    // A cancelled dialog gives no name: nothing is written and there is nothing to tell.
    const char* path = ChooseGameFile(1);
    if (path == nullptr || SaveGameFile(path) == 0) {
        return;
    }
    std::string text = TextFilled(GameNotSavedText, {{"file", path}});
    ShowErrorMessage(text.c_str(), TextOf(GameNotSavedCaption).c_str());
}

void QuickSaveAndStore()
{
    QuickSave();
    WriteSettingsNow();
}

void LoadGameFromChosenFile()
{
    const char* path = ChooseGameFile(0);
    // A refused file leaves the running game as it was; only a cancelled dialog has nothing to tell.
    if (ResumeGame(path) == 0 || path == nullptr) {
        return;
    }
    std::string text = TextFilled(NotASavedGameText, {{"file", FileNamePart(path)}});
    ShowErrorMessage(text.c_str(), TextOf(NotASavedGameCaption).c_str());
}

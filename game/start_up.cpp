// start_up.cpp: the skin a run starts with and its first game.
#include "game/start_up.h"

#include <cstring>

#include "engine/game_state.h"
#include "engine/turn.h"
#include "game/command_line.h"
#include "game/commands.h"
#include "presentation/skin_loader.h"
#include "records/saved_game.h"

namespace {

char commandLinePath[CommandLineSize];
char storedSkinPath[SkinPathSize];

}  // namespace

int32_t LoadStartSkin(const char* commandLine)
{
    if (commandLine[0] != '\0') {
        return LoadSkin(SkinPathFromCommandLine(commandLine, commandLinePath, CommandLineSize));
    }
    // LoadSkin stores the path it loads into skinPath, so it gets a copy rather than skinPath itself.
    std::memcpy(storedSkinPath, settings.skinPath, SkinPathSize);
    storedSkinPath[SkinPathSize - 1] = '\0';
    return LoadSkin(storedSkinPath);
}

void StartFirstGame()
{
    if (settings.autoLoad) {
        ResumeGame(QuickSaveSource);
    } else {
        NewGame(DefaultTypeCode);
    }
}

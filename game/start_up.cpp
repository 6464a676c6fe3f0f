// start_up.cpp: the skin a run starts with and its first game.
#include "game/start_up.h"

#include <cstring>

#include "engine/game_state.h"
#include "engine/turn.h"
#include "game/command_line.h"
#include "game/commands.h"
#include "game/data_paths.h"
#include "presentation/skin_loader.h"
#include "records/saved_game.h"

namespace {

// A skin the player names on the command line is what they asked for: no other skin stands in for it. Its
// own function, so the command line's room is taken from the stack only when there is one.
int32_t LoadCommandLineSkin(const char* commandLine)
{
    char commandLinePath[CommandLineSize];
    return LoadSkinOnItsOwn(SkinPathFromCommandLine(commandLine, commandLinePath, CommandLineSize));
}

}  // namespace

int32_t LoadStartSkin(const char* commandLine, const char* startFolder)
{
    if (commandLine[0] != '\0') {
        return LoadCommandLineSkin(commandLine);
    }
    // LoadSkin stores the path it loads into skinPath, so it gets a copy rather than skinPath itself.
    char storedSkinPath[SkinPathSize];
    std::memcpy(storedSkinPath, settings.skinPath, SkinPathSize);
    storedSkinPath[SkinPathSize - 1] = '\0';
    // At the start no skin stands behind an absent record: one that leaves nothing to draw is refused
    // like a broken file, or every later start would show an empty board.
    if (LoadSkinOnItsOwn(storedSkinPath) == 0) {
        return 0;
    }
    // A stored skin that is gone (moved, deleted, a folder renamed) would otherwise end every start, and
    // the only way back would be deleting the settings file with every high score in it. The skin that
    // comes with the program stands in; once loaded it is the stored skin. A start folder too long for a
    // skin path is still the current directory here, where the plain name finds the same file; an empty
    // one (the browser's file system) means the current directory too.
    char fallbackSkinPath[SkinPathSize];
    if (startFolder[0] == '\0' || BuildDefaultSkinPath(fallbackSkinPath, SkinPathSize, startFolder) != 0) {
        std::strcpy(fallbackSkinPath, DefaultSkinPath);
    }
    // The same file again would only repeat the message just shown.
    if (std::strcmp(storedSkinPath, DefaultSkinPath) == 0 || std::strcmp(storedSkinPath, fallbackSkinPath) == 0) {
        return 1;
    }
    return LoadSkinOnItsOwn(fallbackSkinPath);
}

void StartFirstGame()
{
    if (settings.autoLoad) {
        ResumeGame(QuickSaveSource);
    } else {
        NewGame(DefaultTypeCode);
    }
}

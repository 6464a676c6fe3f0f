// shutdown.cpp: the end of a run, once.
#include "game/shutdown.h"

#include "game/dialogs_seam.h"
#include "game/program_seam.h"
#include "game/replay.h"
#include "game/settings_writes.h"
#include "presentation/drawing_seam.h"

void Shutdown()
{
    // Before the skin is loaded a run ends without writing anything; after the first call, once is enough.
    if (!flow.startupComplete || flow.shutdownDone) {
        return;
    }
    flow.shutdownDone = 1;
    // A run that ends during a replay keeps the running game and the options, not the replay's: Auto Save
    // and the settings file get them.
    if (replay.active) {
        game = replay.kept.game;
        settings = replay.kept.settings;
        replay.active = 0;
    }
    ReleaseSkinPictures();
    // A failed write is told here, before the program ends.
    WriteSettingsAtEnd();
    ReleaseDrawingSurface();
    CloseHelp();
    QuitProgram();
}

// shutdown.cpp: the end of a run, once.
#include "game/shutdown.h"

#include "game/dialogs_seam.h"
#include "game/program_seam.h"
#include "game/settings_writes.h"
#include "presentation/drawing_seam.h"

void Shutdown()
{
    // Before the skin is loaded a run ends without writing anything; after the first call, once is enough.
    if (!flow.startupComplete || flow.shutdownDone) {
        return;
    }
    flow.shutdownDone = 1;
    ReleaseSkinPictures();
    // A failed write is told here, before the program ends.
    WriteSettingsAtEnd();
    ReleaseDrawingSurface();
    CloseHelp();
    QuitProgram();
}

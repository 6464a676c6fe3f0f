// shutdown.cpp: the end of a run, once.
#include "game/shutdown.h"

#include "game/dialogs_seam.h"
#include "game/program_seam.h"
#include "presentation/drawing_seam.h"
#include "records/settings_file.h"

int32_t startupComplete;
int32_t shutdownDone;

void Shutdown()
{
    // Before the skin is loaded a run ends without writing anything; after the first call, once is enough.
    if (!startupComplete || shutdownDone) {
        return;
    }
    shutdownDone = 1;
    ReleaseSkinPictures();
    WriteSettings(SettingsLocation());
    ReleaseDrawingSurface();
    CloseHelp();
    QuitProgram();
}

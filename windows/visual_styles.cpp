// visual_styles.cpp: loading Common Controls 6 for the dialogs, on the first dialog of the run.
#include "windows/visual_styles.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdint>

#include "windows/late_functions.h"
#include "windows/front_end.h"

namespace {}  // namespace

void LoadCommonControls()
{
    if (frontEnd.stylesLoaded) {
        return;
    }
    frontEnd.stylesLoaded = 1;
    // By its bare name, unlike the other late libraries: the manifest's dependency redirects that name to
    // version 6 in the side-by-side store, ahead of any file search; the system folder's copy by its path
    // would be version 5. A missing function leaves the dialogs as the system draws them.
    HMODULE library = LoadLibraryA("comctl32.dll");
    FARPROC address = library != nullptr ? GetProcAddress(library, "InitCommonControlsEx") : nullptr;
    auto initialise = LateCast<decltype(&InitCommonControlsEx)>(address);
    if (initialise == nullptr) {
        return;
    }
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES;
    initialise(&controls);
}

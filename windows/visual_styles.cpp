// visual_styles.cpp: loading Common Controls 6 for the dialogs.
#include "windows/visual_styles.h"

#include <windows.h>
#include <commctrl.h>

void LoadCommonControls()
{
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&controls);
}

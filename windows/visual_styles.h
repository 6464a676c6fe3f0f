// visual_styles.h: the dialogs' controls as Common Controls 6 draws them (the manifest asks for that version).
#pragma once

// Before each dialog and message box: loads Common Controls 6 the first time. Without the call some
// Windows versions refuse to make a dialog for a program whose manifest names that version; no start
// needs it before the first frame, so the library is not loaded until a dialog is wanted.
void LoadCommonControls();

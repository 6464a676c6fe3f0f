// visual_styles.h: the dialogs' controls as Common Controls 6 draws them (the manifest asks for that version).
#pragma once

// Start-up, before any dialog: loads Common Controls 6. Without the call some Windows versions refuse to
// make a dialog for a program whose manifest names that version.
void LoadCommonControls();

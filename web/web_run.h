// web_run.h: the browser's run: where its settings file is, the file the player chose, storing settings.
#pragma once

// The settings file in the page's memory file system, as OrvantaStart was given it.
const char* WebSettingsPath();
// The file the page had the player choose for the command under way (nullptr: cancelled); taken once.
const char* TakeChosenFile();
// Writes the settings file (the page then keeps its bytes in the browser's storage); nothing before the
// start-up has loaded a skin or after the run has ended.
void StoreSettings();

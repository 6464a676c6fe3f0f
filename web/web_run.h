// web_run.h: the browser's run: where its settings file is and the file the player chose.
#pragma once

// The settings file in the page's memory file system, as OrvantaReadSettings was given it, with what
// other tabs stored since this one last read or wrote it taken in first (every write goes there).
const char* WebSettingsPath();
// The file the page had the player choose for the command under way (nullptr: cancelled); taken once.
const char* TakeChosenFile();


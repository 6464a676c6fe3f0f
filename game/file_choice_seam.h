// file_choice_seam.h: the player choosing a file: a skin to load, a game to save or load.
#pragma once

#include <cstdint>

// Called by the command table. Supplied by the front end. Each returns the chosen path (in the front
// end's buffer, valid until the next choice), or nullptr when the player cancelled.
const char* ChooseSkinFile();
// save 1 = the Save dialog, 0 = the Open dialog.
const char* ChooseGameFile(int32_t save);

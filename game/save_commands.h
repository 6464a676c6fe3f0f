// save_commands.h: the save commands ("Save..." to a chosen file, "Save game" into the slot) and "Load...".
#pragma once

// Called by the command table. A failed write is told to the player; the running game never changes.

// File "Save...": the file the player chooses is written. A cancelled dialog writes nothing; a write that
// fails shows a message naming the file and that the game was not saved, and the old file, if any, stays
// whole, so the player can choose another place.
void SaveGameToChosenFile();
// Game "Save game" (Ctrl+S): the running game goes into the slot, and the settings file that carries the
// slot is written at once, so the saved game outlives a crash, a kill or a lost session.
void QuickSaveAndStore();
// File "Load...": the file the player chooses becomes the running game. A file that the saved-game checks
// refuse (it cannot be read, is shorter than 100 bytes or holds what no game can) shows "'<name>' is not a
// saved Orvanta game." and the running game goes on unchanged; a cancelled dialog changes nothing.
void LoadGameFromChosenFile();

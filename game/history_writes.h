// history_writes.h: a finished game entered into the history, and the history file read and written.
#pragma once

#include <cstdint>

#include "game/data_paths.h"
#include "records/game_history.h"

// Called by the front end once the run has started (the first game is on the board): run is a number
// the front end draws for the run, different in every copy of the program and every tab. Reads the
// history file beside the settings file at settingsPath (the history's place for the whole run); a damaged
// one is set aside and the player told.
void StartHistory(uint32_t run, const char* settingsPath);
// The running game's values as a finished game of the history, gathered in this one place.
HistoryEntry FinishedGameEntry();
// Enters the running game into the history and writes the file at once (called by the game's end and
// by a new game started over a game with a move). A failed write is told in the words of the settings'
// failed writes, once for a run of failures, and the game goes on.
void RecordFinishedGame();
// A new game asked for over the running game: the running game enters the history when a ball moved.
void RecordAbandonedGame();
// An imported history file at path joins the running history, and the result is written. 1 = it is not
// a history (nothing changed); 0 = merged (a failed write is told as at a game's end).
int32_t ImportHistory(const char* path);
// Merges what other copies wrote into the running history (before the statistics are shown).
void RefreshHistory();
// "Statistics...": what other copies wrote merged in (RefreshHistory), then the dialog (game/dialogs_seam.h).
void ShowHistoryStatistics();
// The same as RefreshHistory, written back: called when another tab stored its history, whose write may have left out a
// game of this one's (the two wrote at once). Bytes the same as those stored are the same text again,
// which the browser does not announce, so two tabs stop answering each other once they agree.
void SyncHistory();
// Room for the history file's path: the settings file's and the longer name.
constexpr int32_t HistoryPathSize = DataPathSize + 32;
// The history file's path: HistoryFileName in the folder of the settings file at settingsPath, into path
// (size bytes). Not SettingsLocation(): in the browser that call begins a write of the settings record.
void BuildHistoryLocation(const char* settingsPath, char* path, int32_t size);

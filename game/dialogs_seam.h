// dialogs_seam.h: the dialogs and the help viewer that menu commands open.
#pragma once

#include <cstdint>

// Called by the command table (game/commands) and, for CloseHelp, by Shutdown. Supplied by the front end:
// modal dialogs that return once closed; the Options dialog stores through StoreOptions
// (game/options_values) on OK and touches nothing on Cancel.
void ShowOptionsDialog();
void ShowAboutDialog();
// Opens help topic HELP_TOPIC_CONTENTS or HELP_TOPIC_HOW_TO_PLAY (game/ids.h).
void ShowHelpTopic(int32_t contextNumber);
// Closes a help viewer the program opened; nothing when none was opened.
void CloseHelp();
// The Statistics dialog over the running history (ShowHistoryStatistics, game/history_writes, has merged
// the file into it):
// from the Game menu it returns at once or once closed, as the front end's dialogs do; inside a game's
// end ("Statistics..." on "Play again?") it returns once closed.
void ShowStatistics();

// record_seam.h: what the game codes, the daily game, records and Share take from the front end.
#pragma once

#include <cstdint>

// Called by the record commands (game/record_commands). Supplied by the front end.

// The current UTC date and the seconds since its midnight (0..86399).
struct UtcDateTime {
    int32_t year;
    int32_t month;
    int32_t day;
    int32_t secondsOfDay;
};
void GetUtcDateTime(UtcDateTime* now);
// The player choosing a record file: save 1 = the Save dialog, 0 = the Open dialog. The chosen path (in the
// front end's buffer, valid until the next choice), or nullptr when the player cancelled.
const char* ChooseRecordFile(int32_t save);
// Puts UTF-8 text on the system's clipboard. 0 = copied, 1 = not.
int32_t CopyTextToClipboard(const char* text);
// The Game code dialog (IDD_GAME_CODE): the running game's code (RunningGameCode) with Copy, a note where
// the record starts later (RecordStartNote), and an entry whose code PlayGameCode plays on OK.
void ShowGameCodeDialog();
// A short message that is no error (Share's "copied"): the Windows program shows a message box.
void ShowNoteMessage(const char* text, const char* caption);

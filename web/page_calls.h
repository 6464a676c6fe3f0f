// page_calls.h: the calls the game makes on the page, answered by page_calls.js through main.js.
#pragma once

#include <cstdint>

extern "C" {
// Copies the rectangle (x, y, width, height) of the window's RGBA pixels at rgba onto the canvas.
void WebPresent(const uint8_t* rgba, int32_t x, int32_t y, int32_t width, int32_t height);
// The canvas takes the background's size; edgeColor (0xRRGGBB) colours the page around it.
void WebResize(int32_t width, int32_t height, uint32_t edgeColor);
// 1 = the sound started, 0 = dropped.
int32_t WebPlaySound(const char* name, int32_t flags);
// A message in a dialog of the page; the call returns at once, the dialog stays until closed.
void WebShowMessage(const char* caption, const char* text);
void WebEnableStepBack(int32_t enabled);
void WebSetJumpTimer(uint32_t period);
// period > 0: tick TIMER_HINT every period ms while the hint's search runs; 0: stop.
void WebSetHintTimer(uint32_t period);
void WebShowHelp(int32_t contextNumber);
void WebShowAbout();
// The dialogs get what they show: web_run.h's OptionsFieldsText and LeadersText.
void WebShowOptions(const char* fields);
void WebShowHighScores(const char* leaders);
// The run has ended (Shutdown): the page keeps the finished board and offers a new start.
void WebGameFinished();
// The start of a step on the stored record: waits (the C++ sleeps) until this tab holds the record's lock,
// which no other tab then holds until WebEndRecordStep; then puts the record another tab stored at path,
// when it is not the one this tab last read or wrote, and the stored change times' text into times (room
// for size bytes, terminated; "" when none). 1 = path now holds the stored record, 0 = nothing new.
int32_t WebFetchStoredRecord(const char* path, char* times, int32_t size);
// The step's end: path (nullptr: nothing to store) holds the record to store, times its change times'
// text; running = 0 when this tab has no game under way (its kept game goes). Lets the lock go.
void WebEndRecordStep(const char* path, const char* times, int32_t running);
// The history file at path (web_statistics.cpp): what other tabs stored under the history's key goes
// there first (when it is not what this tab last read or wrote), and the games other tabs keep under keys
// of their own go to path + ".tab-1" and on; the number of those. After a read or write the page stores
// the file when it is new, with this tab's own games from ownPath ("" when there are none), and a damaged
// one set aside at asidePath ("" when none was) under a key of its own.
int32_t WebFetchStoredHistory(const char* path);
void WebKeepHistory(const char* path, const char* asidePath, const char* ownPath);
// The Statistics dialog over the figures (web_run.h's StatisticsJson); the second returns only once it is
// closed (the C++ sleeps meanwhile).
void WebShowStatistics(const char* figures);
void WebShowStatisticsAndWait(const char* figures);
// The game's end, shown as one sheet: each call returns only once the sheet has answered it (the C++ sleeps
// meanwhile). finished: "score=N;moves=N;hints=N;"; leaders: as LeadersText gives it (the new row's name
// still empty in the name's ask).
void WebAskName(char* name, int32_t size, const char* finished, const char* leaders);
void WebShowLeadersAndWait(const char* leaders, const char* finished);
// result: the finished game's score and hints taken, in words; shareLine: Share's line for the game just
// ended, for the sheet's Share button. 1 = Play again, 0 = Close (the finished board stays), 2 =
// "Statistics..." (the question comes again once they are closed).
int32_t WebAskPlayAgain(const char* result, const char* shareLine);
// The record commands and the replay (web_records.cpp). Puts text on the clipboard: 0 = copied, 1 = not.
int32_t WebCopyText(const char* text);
// The Game code dialog: the running game's code with Copy, a note ("" for none) and a code to play; the
// call returns at once.
void WebShowGameCode(const char* code, const char* note);
// period > 0: tick TIMER_REPLAY every period ms; 0: stop.
void WebSetReplayTimer(uint32_t period);
// The replay's state in words ("" = no replay runs) and whether it is paused: the page shows it and
// the replay's controls.
void WebShowReplayState(const char* text, int32_t paused);
}

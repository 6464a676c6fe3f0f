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
void WebShowHelp(int32_t contextNumber);
void WebShowAbout();
// The dialogs get what they show: web_run.h's OptionsFieldsText and LeadersText.
void WebShowOptions(const char* fields);
void WebShowHighScores(const char* leaders);
// The run has ended ("No" after a game): the page keeps the finished board and offers a new start.
void WebGameFinished();
// Puts the record another tab stored at path, when it is not the one this tab last read or wrote: 1 = it
// did (path now holds it), 0 = nothing new (or nothing stored).
int32_t WebFetchStoredRecord(const char* path);
// The game-over dialogs: each returns only once the player has answered (the C++ sleeps meanwhile).
void WebAskName(char* name, int32_t size);
void WebShowLeadersAndWait(const char* leaders);
// shareLine: Share's line for the game just ended, for the dialog's Share button.
int32_t WebAskPlayAgain(const char* shareLine);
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

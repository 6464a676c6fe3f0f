// dialog_labels.h: measures each text of a dialog of the game against the room its control gives it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// One static or button text of a dialog: what it needs and what its control gives it, in pixels.
struct LabelRoom {
    int id;
    std::string kind;  // "static", "push", "check", "radio", "group"
    std::string text;
    int needWidth, needHeight;
    int roomWidth, roomHeight;
};

// Measures every visible static and button text of the game's dialog (texts as the dialog shows them now).
// The font is the dialog's own: the driver makes a hidden copy of the same template from the game's file
// (gameExe) at the screen's DPI and asks its controls for their font; the copy must lay out exactly as the
// dialog on the screen, or the measure would not be the game's (error says how they differ).
// Answers false with error set when the dialog cannot be measured.
bool MeasureDialogLabels(HWND dialog, const std::string& gameExe, std::vector<LabelRoom>* labels, std::string* error);

// label_probe.cpp: checks that every text of one of the game's dialogs is whole in its control. Console program.
//
//     label_probe <dialog window> <game exe> <report file> [list]
//
// The dialog window is the number of the game's open dialog (as the driver found it). Each text is measured
// in the dialog's font and compared with its control's room (dialog_labels.cpp); the report file gets one
// line for each text that is cut, or for every text with "list". Exit code 0: every text whole; 1: a text
// is cut; 2: the dialog could not be measured (the report says why).
// The driver starts the probe afresh for each check, since Wine gives a program the screen's DPI when it
// starts: a probe started after the case set the DPI measures at that DPI, as the game does.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/e2e/probe/dialog_labels.h"

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: label_probe <dialog window> <game exe> <report file> [list]\n");
        return 2;
    }
    // The game declares itself DPI aware; so does the probe, so that its copy of the dialog is laid out
    // at the same DPI.
    SetProcessDPIAware();
    HWND dialog = reinterpret_cast<HWND>(static_cast<uintptr_t>(std::strtoul(argv[1], nullptr, 10)));
    bool list = argc > 4 && std::string(argv[4]) == "list";
    FILE* report = std::fopen(argv[3], "w");
    if (!report) return 2;
    std::vector<LabelRoom> labels;
    std::string error;
    int code = 0;
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    if (!IsWindow(dialog)) {
        std::fprintf(report, "no dialog window %s\n", argv[1]);
        code = 2;
    } else if (!MeasureDialogLabels(dialog, argv[2], &labels, &error)) {
        std::fprintf(report, "%s\n", error.c_str());
        code = 2;
    } else if (labels.empty()) {
        std::fprintf(report, "the dialog has no text to measure\n");
        code = 2;
    }
    for (const LabelRoom& label : labels) {
        // One line each: a line break of a text shows as "\\n".
        std::string text;
        for (char c : label.text)
            text += c == '\n' ? std::string("\\n") : c == '\r' ? std::string() : std::string(1, c);
        bool whole = label.needWidth <= label.roomWidth && label.needHeight <= label.roomHeight;
        if (!whole) code = 1;
        if (!whole || list)
            std::fprintf(report, "%d DPI: id %d %s \"%s\" needs %dx%d, has %dx%d%s\n", dpi, label.id,
                         label.kind.c_str(), text.c_str(), label.needWidth, label.needHeight, label.roomWidth,
                         label.roomHeight, whole ? "" : "  CUT");
    }
    std::fclose(report);
    return code;
}

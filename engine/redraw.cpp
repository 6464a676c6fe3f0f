// redraw.cpp: the displays and the board drawn again in one order for every caller.
#include "engine/redraw.h"

#include "engine/view_seam.h"

void DrawGameDisplays()
{
    DrawNextPreview();
    DrawBestScore();
    DrawScore();
    DrawClock();
    DrawGameType();
    DrawBoard();
}

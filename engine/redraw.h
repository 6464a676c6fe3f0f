// redraw.h: drawing the whole game again after its picture was replaced (resume, step back, new skin).
#pragma once

// The next-ball preview, the best score, the score, the clock, the game type and the board, each once.
// The background (drawn first where the caller replaced it) and the next-ball markers (drawn over the
// board) are the caller's, as each caller has its own reason to draw or choose them.
void DrawGameDisplays();

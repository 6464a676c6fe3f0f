// web_canvas.h: the browser's window: the memory surface's window pixels shown on the page's canvas.
#pragma once

// Shows on the canvas what the game drew into the window since the last call: the changed rectangle,
// or nothing when nothing changed. Called before every wait and at the end of every call into the game.
void PresentCanvas();

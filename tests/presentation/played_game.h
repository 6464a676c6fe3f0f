// played_game.h: a short game played by the real rules on the test skin, and every picture it shows on the
// way: after each step and at each read of the tick, which the rules' animations make between frames.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct ShownPicture {
    std::string step;  // the step it was shown in
    std::vector<uint32_t> window;  // the whole window
    std::vector<uint32_t> back;  // the back buffer's background-sized part
    int32_t boardX;  // the skin's board then
    int32_t boardY;
};

// One step of play: its name and what it does.
struct PlayStep {
    const char* name;
    std::function<void()> run;
};

// The game: a ball selected and jumping, a move that completes a line (its path, the explosion), a move that
// completes nothing (the three new balls appearing, one of them on cell (4, 5)), a new skin whose board
// lies elsewhere, the displays drawn again and a repaint. The cursor's cell (4, 5) is drawn by every kind
// of step. Expects the fixture skin loaded; sets the board, the options and the tick itself.
std::vector<PlayStep> PlayedGameSteps();

// Runs the steps, keeping every picture shown: after each step and at each read of the tick.
std::vector<ShownPicture> WatchSteps(const std::vector<PlayStep>& steps);

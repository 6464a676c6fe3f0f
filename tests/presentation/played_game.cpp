// played_game.cpp: the played game's steps on the test skin and the watcher of the pictures they show.
#include "tests/presentation/played_game.h"

#include <gtest/gtest.h>

#include "engine/game_state.h"
#include "engine/move.h"
#include "engine/seams.h"
#include "engine/redraw.h"
#include "memory/memory_surface.h"
#include "presentation/skin_layout.h"
#include "presentation/skin_loader.h"
#include "tests/presentation/test_services.h"
#include "tests/presentation/test_skin.h"

namespace {

// Plays a scripted game through the real click handling and collects a picture at each tick read
// and after each step. WatchSteps aims these two variables at its result and the running step,
// because the tick hook takes no arguments. The steps share the global game, so they must run in
// list order: later clicks use balls placed by the first.
std::vector<ShownPicture>* watched;
const char* currentStep;

void Watch()
{
    // The board's position is copied into each picture because the new-skin step changes it
    // midway.
    ShownPicture picture;
    picture.step = currentStep;
    picture.window = memorySurface.window;
    picture.boardX = skinLayout.boardX;
    picture.boardY = skinLayout.boardY;
    for (int32_t y = 0; y < skinLayout.backgroundHeight; ++y) {
        for (int32_t x = 0; x < skinLayout.backgroundWidth; ++x) {
            picture.back.push_back(BackPixel(x, y));
        }
    }
    watched->push_back(std::move(picture));
}

// Reads BoardSize characters: '.' empties a cell, a digit is its colour. Rows not set keep their
// contents.
void SetRow(int32_t row, const char* cells)
{
    for (int32_t col = 0; col < BoardSize; ++col) {
        game.board[CellIndex(col, row)] = cells[col] == '.' ? EmptyCell : cells[col] - '0';
    }
}

}  // namespace

std::vector<PlayStep> PlayedGameSteps()
{
    return {
        {"a position drawn",
         [] {
             // Short waits, a tick that moves on: every animation runs, frame by frame, and ends.
             settings.moveDelay = 1;
             settings.explodeDelay = 1;
             settings.appearDelay = 1;
             testTickStep = 1;
             SetRow(5, "2222.....");
             SetRow(7, "....2....");
             SetRow(8, "1.......3");
             // Colour, column, row. The first ball lands on (4, 5), which the completed line of
             // five 2s has emptied by then.
             game.next[0] = NextBall{6, 4, 5};
             game.next[1] = NextBall{5, 8, 0};
             game.next[2] = NextBall{4, 0, 0};
             game.running = 1;
             DrawBackground();
             DrawGameDisplays();
             DrawNextHints();
         }},
        {"a ball selected and jumping",
         [] {
             HandleCellClick(4, 7);
             for (int32_t i = 0; i < 3; ++i) AdvanceJump();
         }},
        {"a move completing a line", [] { HandleCellClick(4, 5); }},
        {"a move completing nothing",
         [] {
             HandleCellClick(0, 8);
             HandleCellClick(1, 8);
         }},
        {"a new skin with its board elsewhere",
         [] {
             TestSkin skin = MakeTestSkin();
             skin.layout[FieldBoardX] = 52;
             skin.layout[FieldBoardY] = 26;
             ASSERT_EQ(LoadSkin(WriteTestFile("moved.skn", EncodeTestSkin(skin)).c_str()), 0);
             DrawGameDisplays();
             DrawNextHints();
         }},
        {"a repaint",
         [] {
             // Zeroed first, so what shows afterwards comes from the repaint.
             std::fill(memorySurface.window.begin(), memorySurface.window.end(), 0u);
             PaintMemoryWindow();
         }},
    };
}

std::vector<ShownPicture> WatchSteps(const std::vector<PlayStep>& steps)
{
    std::vector<ShownPicture> pictures;
    watched = &pictures;
    testTickHook = Watch;
    for (const PlayStep& step : steps) {
        // Set before the run, so pictures taken by the hook carry the right name.
        currentStep = step.name;
        step.run();
        Watch();
    }
    // The hook must go before the local vector it writes to is returned.
    testTickHook = nullptr;
    watched = nullptr;
    return pictures;
}

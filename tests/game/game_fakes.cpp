// game_fakes.cpp: recording stand-ins of the engine, drawing, records and dialogs for the command table's tests.
#include "tests/game/game_fakes.h"

#include <cstring>

#include "engine/game_state.h"
#include "engine/move.h"
#include "engine/seams.h"
#include "engine/redraw.h"
#include "engine/turn.h"
#include "game/dialogs_seam.h"
#include "game/file_choice_seam.h"
#include "game/game_over_dialogs.h"
#include "game/hint_command.h"
#include "game/shutdown.h"
#include "presentation/skin_loader.h"
#include "records/saved_game.h"
#include "records/step_back.h"
#include "tests/game/end_of_run_fakes.h"

std::vector<std::string> fakeCalls;
const char* fakeChosenGameFile;
const char* fakeChosenSkinFile;
std::vector<std::string> fakeLoadableSkins;
int32_t fakeSaveGameFileResult;
int32_t fakeStepBackAvailable;
// Shared by EndTurn and DropNextBalls; with 1, an idle drop is followed by GameOver.
int32_t fakeEndTurnResult;
int32_t fakeGameOverShutsDown;
uint32_t fakeNow;

GameState game;
Settings settings;
// Frame numbers of their own, so a test sees which entry was looked up.
const int32_t JumpFrames[JumpFrameCount] = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111};

namespace {

void Log(const std::string& text) { fakeCalls.push_back(text); }
// Building a std::string from a null pointer is undefined, so a cancelled choice is logged as
// "(none)".
std::string Text(const char* s) { return s == nullptr ? "(none)" : s; }

}  // namespace

void ResetShellFakes()
{
    fakeCalls.clear();
    fakeChosenGameFile = nullptr;
    fakeChosenSkinFile = nullptr;
    fakeLoadableSkins.clear();
    fakeSaveGameFileResult = 0;
    fakeStepBackAvailable = 0;
    fakeEndTurnResult = 0;
    fakeGameOverShutsDown = 0;
    fakeNow = 0;
    // Zeroing leaves game.running at 0 and idleSeconds at 0, which switches the idle drop off.
    // Tests must therefore set their fields after the reset, not before.
    std::memset(&game, 0, sizeof game);
    std::memset(&settings, 0, sizeof settings);
    // Shutdown does nothing until start-up is complete, so without this an Exit command would log
    // no calls.
    flow.startupComplete = 1;
    // Shutdown runs once per run; a 1 left over from an earlier test would silence it in the next.
    flow.shutdownDone = 0;
    endOfRunLog = &fakeCalls;
    ResetEndOfRunFakes();
}

void DrawBall(int32_t col, int32_t row, int32_t color, int32_t frame)
{
    // The frame is the looked-up value, not the counter: jumpCounter 7 gives JumpFrames[7], logged
    // as 107.
    Log("DrawBall " + std::to_string(col) + " " + std::to_string(row) + " " + std::to_string(color) + " " +
        std::to_string(frame));
}
void DrawCellBall(int32_t, int32_t) { Log("DrawCellBall"); }
void EraseCell(int32_t, int32_t) { Log("EraseCell"); }
void DrawBoard() { Log("DrawBoard"); }
void DrawBackground() { Log("DrawBackground"); }
void DrawScore() { Log("DrawScore"); }
void DrawBestScore() { Log("DrawBestScore"); }
void DrawClock() { Log("DrawClock"); }
void DrawNextPreview() { Log("DrawNextPreview"); }
void DrawNextHints() { Log("DrawNextHints"); }
void DrawGameType() { Log("DrawGameType"); }
void DrawGameDisplays() { Log("DrawGameDisplays"); }
int32_t PlaySoundEffect(const char* name, int32_t)
{
    Log("PlaySoundEffect " + Text(name));
    return 0;
}
void TakeUndoSnapshot() { Log("TakeUndoSnapshot"); }
void SetStepBackAvailable(int32_t) { Log("SetStepBackAvailable"); }
void GameOver()
{
    Log("GameOver");
    if (fakeGameOverShutsDown) {
        // The real Shutdown logs through endOfRunLog, so its calls follow "GameOver" directly in
        // fakeCalls.
        Shutdown();
    }
}
// Time stands still until a test changes fakeNow. With lastActionTick 1000 and 5 idle seconds,
// 6000 is not yet due and 6001 is.
uint32_t TickCount() { return fakeNow; }
void WaitInDelay(uint32_t) {}
void GetBoardGeometry(int32_t* x, int32_t* y, int32_t* pitch, int32_t* tile) { *x = *y = *pitch = *tile = 0; }

void ClickCellAtPixel(uint32_t, uint32_t) { Log("ClickCellAtPixel"); }
void AdvanceJump() { Log("AdvanceJump"); }
void AdvanceRefusedTarget() { Log("AdvanceRefusedTarget"); }
int32_t EndTurn()
{
    Log("EndTurn");
    return fakeEndTurnResult;
}
int32_t DropNextBalls()
{
    Log("DropNextBalls");
    return fakeEndTurnResult;
}
void NewGame(int32_t typeCode) { Log("NewGame " + std::to_string(typeCode)); }

int32_t LoadSkin(const char* path)
{
    Log("LoadSkin " + Text(path));
    // No path counts as success, so a cancelled chooser is not a failing skin.
    if (path == nullptr) {
        return 0;
    }
    for (const std::string& loadable : fakeLoadableSkins) {
        // Compares the text, not the pointer. The list is empty after a reset, so every path then
        // fails with 1.
        if (loadable == path) {
            return 0;
        }
    }
    return 1;
}
// The first skin of a run: the same list decides (the fake's skins all stand alone).
int32_t LoadSkinOnItsOwn(const char* path)
{
    // Logged under its own name, so a test can tell a first load from a later LoadSkin.
    Log("LoadSkinOnItsOwn " + Text(path));
    if (path == nullptr) {
        return 0;
    }
    for (const std::string& loadable : fakeLoadableSkins) {
        if (loadable == path) {
            return 0;
        }
    }
    return 1;
}
const char* ChooseSkinFile()
{
    Log("ChooseSkinFile");
    return fakeChosenSkinFile;
}

const char* ChooseGameFile(int32_t save)
{
    Log("ChooseGameFile " + std::to_string(save));
    return fakeChosenGameFile;
}
int32_t SaveGameFile(const char* path)
{
    Log("SaveGameFile " + Text(path));
    return fakeSaveGameFileResult;
}
void QuickSave() { Log("QuickSave"); }
int32_t ResumeGame(const char* source)
{
    Log("ResumeGame " + Text(source));
    return 0;
}
// Asking is not logged, so a refused step back leaves fakeCalls empty.
int32_t StepBackAvailable() { return fakeStepBackAvailable; }
void StepBack() { Log("StepBack"); }
int32_t ShowHint()
{
    Log("ShowHint");
    return 1;
}
void ShowHighScores() { Log("ShowHighScores"); }

void ShowOptionsDialog() { Log("ShowOptionsDialog"); }
void ShowAboutDialog() { Log("ShowAboutDialog"); }
// The constant 0 is why a history entry made from a running game is logged with "seconds 0".
uint32_t ElapsedSeconds() { return 0; }
void ShowHelpTopic(int32_t contextNumber) { Log("ShowHelpTopic " + std::to_string(contextNumber)); }

// commands.cpp: what each menu command and each timer tick does.
#include "game/commands.h"

#include "engine/game_state.h"
#include "engine/move.h"
#include "engine/seams.h"
#include "engine/redraw.h"
#include "engine/turn.h"
#include "game/dialogs_seam.h"
#include "game/file_choice_seam.h"
#include "game/game_over_dialogs.h"
#include "game/hint_command.h"
#include "game/history_writes.h"
#include "game/ids.h"
#include "game/save_commands.h"
#include "game/shutdown.h"
#include "presentation/skin_loader.h"
#include "records/saved_game.h"
#include "records/step_back.h"

namespace {

constexpr uint32_t MillisecondsPerSecond = 1000;

void ChangeSkin()
{
    // A failed load has shown its message and kept the old skin; the redraw follows either way.
    LoadSkin(ChooseSkinFile());
    DrawGameInNewSkin();
}

// A game left for a new one counts as finished once a ball has moved in it.
void StartNewGame(int32_t typeCode)
{
    RecordAbandonedGame();
    NewGame(typeCode);
}

void StepBackIfAvailable()
{
    // The flag is tested here too: an accelerator reaches us even while the menu item is grey.
    if (StepBackAvailable()) {
        StepBack();
    }
}

void RunClockTick()
{
    if (IdleDropDue(TickCount(), game.lastActionTick, static_cast<uint32_t>(settings.idleSeconds))) {
        if (DropNextBalls()) {
            GameOver();
        }
    }
    // "No" after a game over has ended the run: the drawing surface is gone.
    if (flow.shutdownDone) {
        return;
    }
    DrawClock();
}

}  // namespace

void DrawGameInNewSkin()
{
    DrawGameDisplays();
    DrawNextHints();
    if (game.selected && game.jumpCounter >= 0 && game.jumpCounter < JumpFrameCount) {
        DrawBall(game.selectedCol, game.selectedRow, game.jumpColor, JumpFrames[game.jumpCounter]);
    }
}

int32_t IdleDropDue(uint32_t now, uint32_t lastActionTick, uint32_t idleSeconds)
{
    if (idleSeconds == 0) {
        return 0;
    }
    uint32_t elapsed = now - lastActionTick;
    return static_cast<uint64_t>(elapsed) > static_cast<uint64_t>(idleSeconds) * MillisecondsPerSecond ? 1 : 0;
}

void RunCommand(uint32_t wParam)
{
    switch (static_cast<uint16_t>(wParam & 0xFFFFu)) {
    case IDM_SAVE_FILE: SaveGameToChosenFile(); break;
    case IDM_LOAD_FILE: LoadGameFromChosenFile(); break;
    case IDM_CHANGE_SKIN: ChangeSkin(); break;
    case IDM_OPTIONS: ShowOptionsDialog(); break;
    case IDM_EXIT: Shutdown(); break;
    case IDM_NEW: StartNewGame(DefaultTypeCode); break;
    case IDM_NEW_LINES: StartNewGame(GameLines); break;
    case IDM_NEW_SQUARES: StartNewGame(GameSquares); break;
    case IDM_NEW_BLOCKS: StartNewGame(GameBlocks); break;
    case IDM_QUICK_SAVE: QuickSaveAndStore(); break;
    case IDM_QUICK_LOAD: ResumeGame(QuickSaveSource); break;
    case IDM_END_GAME: GameOver(); break;
    case IDM_STEP_BACK: StepBackIfAvailable(); break;
    case IDM_HINT: ShowHint(); break;
    case IDM_HELP_CONTENTS: ShowHelpTopic(HELP_TOPIC_CONTENTS); break;
    case IDM_HELP_HOW_TO_PLAY: ShowHelpTopic(HELP_TOPIC_HOW_TO_PLAY); break;
    case IDM_ABOUT: ShowAboutDialog(); break;
    case IDM_HIGH_SCORES: ShowHighScores(); break;
    case IDM_STATISTICS: ShowHistoryStatistics(); break;
    default: break;
    }
}

void RunTimerTick(uint32_t timerId)
{
    // A replay has its timer of its own (game/replay.h); the running game's clock and jump wait for it.
    if (game.replaying) {
        return;
    }
    // While the game-over dialogs are open the game is not running: clock ticks then step the jump.
    if (timerId == TIMER_CLOCK && game.running) {
        RunClockTick();
        return;
    }
    // The refused target's sign flashes at the jump's rhythm, the player's own delay.
    AdvanceRefusedTarget();
    AdvanceJump();
}

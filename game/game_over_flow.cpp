// game_over_flow.cpp: the end of a game in its order: score entry, name, leaders table, "Play again?".
#include <cstring>

#include "engine/game_state.h"
#include "engine/outward.h"
#include "engine/turn.h"
#include "game/game_over_dialogs.h"
#include "game/shutdown.h"
#include "records/high_scores.h"
#include "resources/resource.h"

char nameBuffer[HighScoreNameSize];

namespace {

void EnterName()
{
    std::memset(nameBuffer, 0, sizeof nameBuffer);
    ShowScoreDialog(IDD_ENTER_NAME);
    if (game.gameType >= GameTypeCount || insertRow < 0 || insertRow >= HighScoreRows) {
        return;
    }
    StoreHighScoreName(&highScoreTables[game.gameType][insertRow], nameBuffer);
}

}  // namespace

void GameOver()
{
    game.running = 0;
    finalSeconds = static_cast<int32_t>(ElapsedSeconds());
    if (InsertHighScore()) {
        EnterName();
    }
    // The main window may be destroyed behind a dialog (a close request from outside): the run is over.
    if (shutdownDone) {
        return;
    }
    ShowHighScores();
    if (shutdownDone) {
        return;
    }
    ShowScoreDialog(IDD_PLAY_AGAIN);
    // "No" has run Shutdown: the skin and the drawing surface are gone, so no new game may start.
    if (shutdownDone) {
        return;
    }
    NewGame(game.gameType);
}

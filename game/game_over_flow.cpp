// game_over_flow.cpp: the end of a game in its order: score entry, name, leaders table, "Play again?".
#include <cstring>

#include "engine/game_state.h"
#include "engine/outward.h"
#include "engine/turn.h"
#include "game/game_over_dialogs.h"
#include "game/ids.h"
#include "game/settings_writes.h"
#include "game/shutdown.h"
#include "records/high_scores.h"

char nameBuffer[HighScoreNameSize];

namespace {

void EnterName()
{
    if (game.gameType >= GameTypeCount || insertRow < 0 || insertRow >= HighScoreRows) {
        return;
    }
    // The new row still holds a copy of the name that moved down. A run that ends behind the dialog (the
    // session ends, the window is closed from outside) writes the file from in there: the row then goes
    // out with no name rather than with another player's.
    std::memset(nameBuffer, 0, sizeof nameBuffer);
    StoreHighScoreName(&highScoreTables[game.gameType][insertRow], nameBuffer);
    ShowScoreDialog(IDD_ENTER_NAME);
    // That write merged the file's tables, so insertRow may name another row by now; the run is over.
    if (shutdownDone) {
        return;
    }
    StoreHighScoreName(&highScoreTables[game.gameType][insertRow], nameBuffer);
    // The score is safe from here on, whatever ends the run; the merge also brings in the scores another
    // copy of the game stored meanwhile, so the leaders table shows them too.
    StoreSettingsNow();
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

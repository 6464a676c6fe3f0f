// game_over_flow.cpp: the end of a game in its order: score entry, name, leaders table, "Play again?".
#include <cstring>

#include "engine/game_record.h"
#include "engine/game_state.h"
#include "engine/seams.h"
#include "engine/turn.h"
#include "game/game_over_dialogs.h"
#include "game/history_writes.h"
#include "game/ids.h"
#include "game/finished_game.h"
#include "game/settings_writes.h"
#include "game/shutdown.h"
#include "records/high_scores.h"

namespace {

// row: the table row the new score took.
void EnterName(int32_t row)
{
    if (game.gameType >= GameTypeCount || row < 0 || row >= HighScoreRows) {
        return;
    }
    // The new row still holds a copy of the name that moved down. A run that ends behind the dialog (the
    // session ends, the window is closed from outside) writes the file from in there: the row then goes
    // out with no name rather than with another player's.
    char name[HighScoreNameSize] = {};
    StoreHighScoreName(&highScoreTables[game.gameType][row], name);
    ShowScoreDialog(IDD_ENTER_NAME, name);
    // That write merged the file's tables, so row may name another row by now; the run is over.
    if (flow.shutdownDone) {
        return;
    }
    StoreHighScoreName(&highScoreTables[game.gameType][row], name);
    // The score is safe from here on, whatever ends the run; the merge also brings in the scores another
    // copy of the game stored meanwhile, so the leaders table shows them too.
    WriteSettingsNow();
}

// The score entered, the name, the table and "Play again?", in that order; 1 = a new game may follow.
int32_t ShowGameEnd()
{
    int32_t row = InsertHighScore(static_cast<int32_t>(ElapsedSeconds()));
    if (row >= 0) {
        EnterName(row);
    }
    // The main window may be destroyed behind a dialog (a close request from outside): the run is over.
    if (flow.shutdownDone) {
        return 0;
    }
    ShowHighScores();
    if (flow.shutdownDone) {
        return 0;
    }
    return ShowScoreDialog(IDD_PLAY_AGAIN, nullptr);
}

}  // namespace

void GameOver()
{
    // A replayed game ends as its record says, with no score entered and no dialog.
    if (game.replaying) {
        game.running = 0;
        return;
    }
    // End game on a finished board (the run's first moments, a board another call ended) has no game to enter.
    if (game.running) {
        NoteRecordEvent(EventEnd, 0, 0);
        KeepFinishedGame();
        // Into the history before any dialog shows the game's end: a run that ends behind one keeps it.
        RecordFinishedGame();
    }
    game.running = 0;
    flow.endingGame = 1;
    int32_t again = ShowGameEnd();
    flow.endingGame = 0;
    // "No" has run Shutdown: the skin and the drawing surface are gone, so no new game may start.
    if (flow.shutdownDone || !again) {
        return;
    }
    NewGame(game.gameType);
}

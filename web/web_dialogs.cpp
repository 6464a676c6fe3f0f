// web_dialogs.cpp: the dialogs, the help, the file choices and the game-over dialogs for the browser.
//
// A dialog that a menu command opens (Options, About, High Scores) is shown by the page while the game
// returns, so the clock and the jumping ball go on behind it as behind a modal Windows dialog. The
// game-over dialogs stand inside a turn (GameOver runs before the click that ended the game returns),
// so the C++ sleeps in them until the player answers; ticks that fall due meanwhile wait in the page's
// queue, as nothing may enter the game while it sleeps.
#include <string>

#include "engine/game_state.h"
#include "game/dialogs_seam.h"
#include "game/file_choice_seam.h"
#include "game/flow_state.h"
#include "game/game_over_dialogs.h"
#include "game/history_writes.h"
#include "game/ids.h"
#include "game/record_commands.h"
#include "game/turn_text.h"
#include "records/high_scores.h"
#include "web/page_calls.h"
#include "web/web_canvas.h"
#include "web/web_run.h"

namespace {

// WebAskPlayAgain's answer for "Statistics...".
constexpr int32_t PlayAgainStatistics = 2;

// What the result sheet shows of the finished game beside the table: "score=N;moves=N;hints=N;".
std::string FinishedGameText()
{
    return "score=" + std::to_string(game.score) + ";moves=" + std::to_string(game.moveCount) +
           ";hints=" + std::to_string(game.hintsTaken) + ";";
}

}  // namespace

void ShowOptionsDialog() { WebShowOptions(OptionsFieldsText().c_str()); }

void ShowAboutDialog() { WebShowAbout(); }

void ShowHelpTopic(int32_t contextNumber) { WebShowHelp(contextNumber); }

// The help page is a tab of the player's own; the page leaves it to them.
void CloseHelp() {}

// The page asks for the file before it sends the command (a file chooser opens only within the
// player's click or key), so the choice is already made when the command asks for it.
const char* ChooseSkinFile() { return TakeChosenFile(); }

const char* ChooseGameFile(int32_t) { return TakeChosenFile(); }

// The page shows the game's end as one sheet: these calls come in the flow's order and the sheet answers
// each in turn. Its Close (0) leaves the finished board, with the run going on.
int32_t ShowScoreDialog(int32_t templateId, char* name)
{
    PresentCanvas();
    switch (templateId) {
    case IDD_ENTER_NAME:
        if (name) {
            // The new row is the table's one with no name yet (the flow has just emptied it).
            std::string leaders = LeadersText();
            WebAskName(name, HighScoreNameSize, FinishedGameText().c_str(), leaders.c_str());
        }
        break;
    case IDD_PLAY_AGAIN: {
        // The game-over flow has stored a new score's name and written the file already. The dialog
        // offers Share for the game that has just ended (a daily game's end among them).
        std::string result = DescribeResult(game.score, game.hintsTaken);
        std::string share = ShareLastGame(frontEnd.pageAddress.c_str());
        int32_t answer = WebAskPlayAgain(result.c_str(), share.c_str());
        while (answer == PlayAgainStatistics) {
            ShowHistoryStatistics();
            answer = WebAskPlayAgain(result.c_str(), share.c_str());
        }
        return answer ? 1 : 0;
    }
    default: break;
    }
    return 1;
}

void ShowHighScores()
{
    PresentCanvas();
    // The page reads the table before the call returns or sleeps.
    std::string leaders = LeadersText();
    // Inside a game's end the flow waits until the sheet has shown the table.
    if (flow.endingGame) {
        WebShowLeadersAndWait(leaders.c_str(), FinishedGameText().c_str());
    } else {
        WebShowHighScores(leaders.c_str());
    }
}

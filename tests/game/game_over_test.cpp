// game_over_test.cpp: the end of a game: which dialogs come in which order, the name stored, the next game.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/seams.h"
#include "engine/turn.h"
#include "game/game_over_dialogs.h"
#include "game/ids.h"
#include "game/shutdown.h"
#include "records/game_history.h"
#include "records/high_scores.h"
#include "tests/game/end_of_run_fakes.h"

GameState game;
Settings settings;

namespace {

std::vector<std::string> calls;
const char* typedName;  // what the player types into the name dialog
int32_t answerNo;  // "Play again?" is answered "No"
int32_t answerClose;  // the page's Close: no new game, the run goes on
int32_t closedBehindName;  // the main window is destroyed while the name dialog is open
uint32_t elapsedSeconds;
// The name of the watched row of the current type as each settings write found it.
int32_t watchedRow;
std::vector<std::string> namesWritten;

void NoteWatchedName()
{
    char name[HighScoreNameSize];
    CopyHighScoreName(highScoreTables[game.gameType][watchedRow], name, HighScoreNameSize);
    namesWritten.push_back(name);
}

}  // namespace

uint32_t ElapsedSeconds() { return elapsedSeconds; }
void NewGame(int32_t typeCode) { calls.push_back("NewGame " + std::to_string(typeCode)); }
void ShowHighScores() { calls.push_back("ShowHighScores"); }
int32_t ShowScoreDialog(int32_t templateId, char* name)
{
    calls.push_back("Dialog " + std::to_string(templateId) + (flow.endingGame ? "" : " outside the game's end"));
    if (templateId == IDD_ENTER_NAME) {
        // The run ends while the dialog is open (the session ends, the window is closed from outside):
        // the dialog never got OK, so nothing was read from its edit box.
        if (closedBehindName) {
            Shutdown();
            return 0;
        }
        // As the dialog's OK/Esc handling does: the edit box read into name, at most 9 characters.
        std::strncpy(name, typedName, HighScoreNameSize - 1);
    }
    if (templateId == IDD_PLAY_AGAIN && answerNo) {
        Shutdown();
    }
    return templateId == IDD_PLAY_AGAIN && answerClose ? 0 : 1;
}

namespace {

using Calls = std::vector<std::string>;

// The finished game entering the history, before any dialog of its end.
std::string HistoryWrite(int32_t score, int32_t seconds = 0)
{
    return std::string("WriteHistoryFile ") + FakeHistoryLocation + " score " + std::to_string(score) +
           " moves 7 seconds " + std::to_string(seconds);
}

Calls Joined(Calls first, const Calls& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

class GameOverFlow : public ::testing::Test {
protected:
    void SetUp() override
    {
        calls.clear();
        endOfRunLog = &calls;
        ResetEndOfRunFakes();
        onSettingsWrite = NoteWatchedName;
        watchedRow = 0;
        namesWritten.clear();
        typedName = "";
        answerNo = 0;
        answerClose = 0;
        closedBehindName = 0;
        elapsedSeconds = 0;
        std::memset(&game, 0, sizeof game);
        ResetHighScores();
        flow.startupComplete = 1;
        flow.shutdownDone = 0;
        game.running = 1;
        game.moveCount = 7;
    }
};

TEST_F(GameOverFlow, AHighScoreAsksForTheNameThenShowsTheTableThenStartsTheSameType)
{
    game.gameType = GameSquares;
    game.score = 250;
    elapsedSeconds = 3725;
    typedName = "Annabelle Lee";
    GameOver();
    // The file is written once the name is in, before the table shows (which then holds what the write
    // merged in from the file on disk).
    EXPECT_EQ(calls,
              (Calls{HistoryWrite(250, 3725), "Dialog 124", std::string("WriteSettingsFile ") + FakeSettingsLocation,
                     "ShowHighScores", "Dialog 123", "NewGame 1"}));
    EXPECT_EQ(namesWritten, (std::vector<std::string>{"Annabelle"}));
    const HighScoreEntry& row = highScoreTables[GameSquares][0];
    EXPECT_EQ(row.score, 250);
    EXPECT_EQ(row.seconds, 3725);
    EXPECT_STREQ(row.name, "Annabelle");
    EXPECT_EQ(highScoreTables[GameLines][0].score, 100);
}

TEST_F(GameOverFlow, AScoreThatDoesNotEnterSkipsTheNameButNotTheTable)
{
    game.score = 100;
    GameOver();
    EXPECT_EQ(calls, (Calls{HistoryWrite(100), "ShowHighScores", "Dialog 123", "NewGame 0"}));
    EXPECT_EQ(game.running, 0);
}

TEST_F(GameOverFlow, AnEmptyNameIsStoredEmpty)
{
    game.score = 101;
    GameOver();
    EXPECT_STREQ(highScoreTables[GameLines][0].name, "");
    EXPECT_STREQ(highScoreTables[GameLines][1].name, "brimlode");
}

TEST_F(GameOverFlow, NoAfterTheGameEndsTheRunWithoutANewGame)
{
    game.score = 5;
    answerNo = 1;
    GameOver();
    EXPECT_EQ(calls, Joined({HistoryWrite(5), "ShowHighScores", "Dialog 123"}, EndOfRunCalls()));
    EXPECT_EQ(game.running, 0);
}

TEST_F(GameOverFlow, CloseLeavesTheFinishedBoardWithTheRunGoingOn)
{
    game.score = 5;
    answerClose = 1;
    GameOver();
    EXPECT_EQ(calls, (Calls{HistoryWrite(5), "ShowHighScores", "Dialog 123"}));
    EXPECT_EQ(game.running, 0);
    EXPECT_EQ(flow.shutdownDone, 0);
    EXPECT_EQ(flow.endingGame, 0);
}

TEST_F(GameOverFlow, ARunEndedBehindTheNameDialogWritesTheNewRowWithoutAnotherPlayersName)
{
    // 400 enters below alpha's 500, above beta's 300: before the name the new row holds a copy of "beta".
    StoreHighScoreName(&highScoreTables[GameLines][0], "alpha");
    highScoreTables[GameLines][0].score = 500;
    StoreHighScoreName(&highScoreTables[GameLines][1], "beta");
    highScoreTables[GameLines][1].score = 300;
    game.score = 400;
    typedName = "Kim";
    closedBehindName = 1;
    watchedRow = 1;
    GameOver();
    // One write, the end's, and nothing after it: no name stored into a row the end's merge may have moved.
    EXPECT_EQ(calls, Joined({HistoryWrite(400), "Dialog 124"}, EndOfRunCalls()));
    EXPECT_EQ(namesWritten, (std::vector<std::string>{""}));
    EXPECT_STREQ(highScoreTables[GameLines][2].name, "beta");
}

TEST_F(GameOverFlow, AFailedWriteAfterTheNameIsToldAndTheGameGoesOn)
{
    game.score = 900;
    typedName = "Kim";
    fakeSettingsWriteResult = 1;
    GameOver();
    EXPECT_EQ(calls, (Calls{HistoryWrite(900), "Dialog 124", std::string("WriteSettingsFile ") + FakeSettingsLocation,
                            FakeSettingsMessage, "ShowHighScores", "Dialog 123", "NewGame 0"}));
    EXPECT_STREQ(highScoreTables[GameLines][0].name, "Kim");
}

TEST_F(GameOverFlow, AGameTypeOutsideTheTablesTouchesNoTable)
{
    // Only a corrupted record could hold it; nothing may index outside the three tables.
    game.gameType = 7;
    game.score = 999;
    GameOver();
    for (int32_t type = 0; type < GameTypeCount; ++type) {
        EXPECT_EQ(highScoreTables[type][0].score, 100);
    }
}

}  // namespace

namespace {

TEST_F(GameOverFlow, AFailedHistoryWriteIsToldOnceInTheSettingsWordsAndTheEndGoesOn)
{
    const std::string told =
        "ShowErrorMessage Settings save error: Unable to write file \"C:\\games\\orvanta-history.dat\"! The history of "
        "finished games was not saved.";
    game.score = 5;
    fakeHistoryWriteResult = HistoryWriteFailed;
    GameOver();
    EXPECT_EQ(calls, (Calls{HistoryWrite(5), told, "ShowHighScores", "Dialog 123", "NewGame 0"}));
    // A failure after a failure says nothing; one after a write that succeeded is told again.
    struct Step {
        int32_t result;
        bool isTold;
    };
    for (Step step : {Step{HistoryWriteFailed, false}, Step{0, false}, Step{HistoryWriteFailed, true}}) {
        calls.clear();
        fakeHistoryWriteResult = step.result;
        game.running = 1;
        GameOver();
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[1] == told, step.isTold) << step.result;
        EXPECT_EQ(calls.back(), "NewGame 0");
    }
}

TEST_F(GameOverFlow, EndGameOverAFinishedBoardEntersNoGame)
{
    game.running = 0;
    GameOver();
    EXPECT_EQ(calls, (Calls{"ShowHighScores", "Dialog 123", "NewGame 0"}));
}

}  // namespace

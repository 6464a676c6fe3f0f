// commands_test.cpp: the command table, the timer routing, the idle drop and the clock tick.
#include <gtest/gtest.h>

#include "engine/game_state.h"
#include "game/commands.h"
#include "game/ids.h"
#include "game/shutdown.h"
#include "tests/game/end_of_run_fakes.h"
#include "tests/game/game_fakes.h"

namespace {

using Calls = std::vector<std::string>;

class ShellCommands : public ::testing::Test {
protected:
    void SetUp() override { ResetShellFakes(); }
};

struct CommandCase {
    uint32_t wParam;
    Calls expected;
};

TEST_F(ShellCommands, EachCommandIdRunsItsOperation)
{
    // The high 16 bits (1 = from an accelerator) are ignored.
    const CommandCase cases[] = {
        {IDM_SAVE_FILE, {"ChooseGameFile 1"}},
        {IDM_LOAD_FILE, {"ChooseGameFile 0", "ResumeGame (none)"}},
        {IDM_OPTIONS, {"ShowOptionsDialog"}},
        {0x10000u | IDM_OPTIONS, {"ShowOptionsDialog"}},
        // 51682 read as a signed 16-bit number is -13854; sign-extended into wParam it still opens Options.
        {static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(IDM_OPTIONS))), {"ShowOptionsDialog"}},
        {IDM_EXIT, EndOfRunCalls()},
        {0x10000u | IDM_NEW, {"NewGame 111"}},
        {IDM_NEW_LINES, {"NewGame 0"}},
        {IDM_NEW_SQUARES, {"NewGame 1"}},
        {IDM_NEW_BLOCKS, {"NewGame 2"}},
        {IDM_QUICK_SAVE, {"QuickSave", std::string("WriteSettingsFile ") + FakeSettingsLocation}},
        {IDM_QUICK_LOAD, {"ResumeGame *"}},
        {IDM_END_GAME, {"GameOver"}},
        {IDM_HINT, {"ShowHint"}},
        {IDM_HELP_CONTENTS, {"ShowHelpTopic 1"}},
        {IDM_HELP_HOW_TO_PLAY, {"ShowHelpTopic 100"}},
        {IDM_ABOUT, {"ShowAboutDialog"}},
        {IDM_HIGH_SCORES, {"ShowHighScores"}},
        // What another copy wrote is merged in before the figures are shown.
        {IDM_STATISTICS, {std::string("MergeHistoryFile ") + FakeHistoryLocation, "ShowStatistics"}},
        {0, {}},
        {IDM_OPTIONS + 1, {}},
        {0xFFFFu, {}},
        // Only the low 16 bits count: 0x2006F is Exit.
        {0x20000u | IDM_EXIT, EndOfRunCalls()},
    };
    for (const CommandCase& c : cases) {
        ResetShellFakes();
        RunCommand(c.wParam);
        EXPECT_EQ(fakeCalls, c.expected) << "wParam " << c.wParam;
    }
}

TEST_F(ShellCommands, ANewGameOverAGameWithAMoveEntersThatGameIntoTheHistoryFirst)
{
    struct NewCase {
        int32_t running;
        int32_t moves;
        Calls expected;
    };
    const std::string entered = std::string("WriteHistoryFile ") + FakeHistoryLocation + " score 30 moves 4 seconds 0";
    const NewCase cases[] = {
        {1, 4, {entered, "NewGame 2"}},
        {1, 0, {"NewGame 2"}},
        {0, 4, {"NewGame 2"}},
    };
    for (const NewCase& c : cases) {
        ResetShellFakes();
        game.running = c.running;
        game.moveCount = c.moves;
        game.score = 30;
        RunCommand(IDM_NEW_BLOCKS);
        EXPECT_EQ(fakeCalls, c.expected) << c.running << " " << c.moves;
    }
}

TEST_F(ShellCommands, SaveWritesOnlyWhenAFileWasChosenAndTellsAFailedWrite)
{
    struct SaveCase {
        const char* chosen;
        int32_t writeResult;
        Calls expected;
    };
    const SaveCase cases[] = {
        {"C:\\games\\a.orv", 0, {"ChooseGameFile 1", "SaveGameFile C:\\games\\a.orv"}},
        {nullptr, 1, {"ChooseGameFile 1"}},
        // The message names the file as chosen; nothing else follows, so the game goes on as it was.
        {"C:\\My Games\\a.orv",
         1,
         {"ChooseGameFile 1", "SaveGameFile C:\\My Games\\a.orv",
          "ShowErrorMessage Game save error: Unable to write file \"C:\\My Games\\a.orv\"! The game was not saved."}},
    };
    for (const SaveCase& c : cases) {
        ResetShellFakes();
        fakeChosenGameFile = c.chosen;
        fakeSaveGameFileResult = c.writeResult;
        RunCommand(IDM_SAVE_FILE);
        EXPECT_EQ(fakeCalls, c.expected) << (c.chosen ? c.chosen : "(cancelled)");
    }

    ResetShellFakes();
    fakeChosenGameFile = "C:\\games\\b.orv";
    RunCommand(IDM_LOAD_FILE);
    EXPECT_EQ(fakeCalls, (Calls{"ChooseGameFile 0", "ResumeGame C:\\games\\b.orv"}));
}

TEST_F(ShellCommands, AFailingSettingsWriteIsToldOnceUntilOneSucceedsAndAlwaysAtTheEnd)
{
    const std::string store = std::string("WriteSettingsFile ") + FakeSettingsLocation;
    fakeSettingsWriteResult = 1;
    RunCommand(IDM_QUICK_SAVE);
    RunCommand(IDM_QUICK_SAVE);
    EXPECT_EQ(fakeCalls, (Calls{"QuickSave", store, FakeSettingsMessage, "QuickSave", store}));

    // A write that succeeds ends the failing stretch: the next failure is news again.
    fakeCalls.clear();
    fakeSettingsWriteResult = 0;
    RunCommand(IDM_QUICK_SAVE);
    fakeSettingsWriteResult = 1;
    RunCommand(IDM_QUICK_SAVE);
    EXPECT_EQ(fakeCalls, (Calls{"QuickSave", store, "QuickSave", store, FakeSettingsMessage}));

    // The end of the run tells its failure although the run was told before: what it changed is lost now.
    // The message comes right after the write, while the run still has its window, and the run ends.
    fakeCalls.clear();
    RunCommand(IDM_EXIT);
    Calls expected = EndOfRunCalls();
    expected.insert(expected.begin() + 2, FakeSettingsMessage);
    EXPECT_EQ(fakeCalls, expected);
    // Ended once: no second write, no second message, and no write after the end.
    fakeCalls.clear();
    Shutdown();
    RunCommand(IDM_QUICK_SAVE);
    EXPECT_EQ(fakeCalls, (Calls{"QuickSave"}));
}

TEST_F(ShellCommands, StepBackRunsOnlyWhenAvailable)
{
    RunCommand(0x10000u | IDM_STEP_BACK);
    EXPECT_TRUE(fakeCalls.empty());
    fakeStepBackAvailable = 1;
    RunCommand(0x10000u | IDM_STEP_BACK);
    EXPECT_EQ(fakeCalls, (Calls{"StepBack"}));
}

TEST_F(ShellCommands, ChangeSkinRedrawsEverythingAndTheJumpingBallInItsFrame)
{
    const Calls displays = {"DrawGameDisplays", "DrawNextHints"};
    // Cancelled chooser: LoadSkin gets no path, and the displays are drawn all the same.
    RunCommand(IDM_CHANGE_SKIN);
    Calls expected = {"ChooseSkinFile", "LoadSkin (none)"};
    expected.insert(expected.end(), displays.begin(), displays.end());
    EXPECT_EQ(fakeCalls, expected);

    // A failing skin (the fake fails every path) with a selected ball in jump frame 7.
    ResetShellFakes();
    fakeChosenSkinFile = "broken.skn";
    game.selected = 1;
    game.selectedCol = 3;
    game.selectedRow = 8;
    game.jumpColor = 6;
    game.jumpCounter = 7;
    RunCommand(IDM_CHANGE_SKIN);
    expected = {"ChooseSkinFile", "LoadSkin broken.skn"};
    expected.insert(expected.end(), displays.begin(), displays.end());
    expected.push_back("DrawBall 3 8 6 107");
    EXPECT_EQ(fakeCalls, expected);
    EXPECT_EQ(game.jumpCounter, 7);
}

struct TimerCase {
    uint32_t timerId;
    int32_t running;
    Calls expected;
};

TEST_F(ShellCommands, TimerTicksGoToTheClockOnlyWhileAGameRuns)
{
    const TimerCase cases[] = {
        {TIMER_JUMP, 1, {"AdvanceRefusedTarget", "AdvanceJump"}},
        {TIMER_JUMP, 0, {"AdvanceRefusedTarget", "AdvanceJump"}},
        {TIMER_CLOCK, 1, {"DrawClock"}},
        // During the game-over dialogs the clock stands still and the ball takes a jump step instead.
        {TIMER_CLOCK, 0, {"AdvanceRefusedTarget", "AdvanceJump"}},
        {7, 1, {"AdvanceRefusedTarget", "AdvanceJump"}},
    };
    for (const TimerCase& c : cases) {
        ResetShellFakes();
        game.running = c.running;
        RunTimerTick(c.timerId);
        EXPECT_EQ(fakeCalls, c.expected) << "timer " << c.timerId << " running " << c.running;
    }
}

struct IdleCase {
    uint32_t now;
    uint32_t lastAction;
    uint32_t idleSeconds;
    int32_t due;
};

TEST(IdleDrop, DueOnlyStrictlyAfterTheIdleTimeWithoutOverflow)
{
    const IdleCase cases[] = {
        {999999, 0, 0, 0},  // 0 switches the drop off
        {0xFFFFFFFFu, 0, 0, 0},
        {5000, 0, 5, 0},  // exactly N seconds: not yet
        {5001, 0, 5, 1},
        {105000, 100000, 5, 0},
        {105001, 100000, 5, 1},
        {0x00000100u, 0xFFFFFF00u, 1, 0},  // 512 ms across the counter's wrap
        {0x00000400u, 0xFFFFFC00u, 1, 1},  // 2048 ms across the wrap
        {0xFFFFFFFFu, 0, 4294967, 1},  // 4,294,967,000 ms < the largest difference
        {0xFFFFFFFFu, 0, 4294968, 0},  // beyond 32 bits: a wrapped product would be 704 ms
        {2000, 0, 4294968, 0},
        {0xFFFFFFFFu, 0, 0xFFFFFFFFu, 0},
    };
    for (const IdleCase& c : cases) {
        EXPECT_EQ(IdleDropDue(c.now, c.lastAction, c.idleSeconds), c.due)
            << c.now << " - " << c.lastAction << " against " << c.idleSeconds << " s";
    }
}

TEST_F(ShellCommands, IdleDropTakesTheSnapshotEndsTheTurnAndRedrawsTheClock)
{
    game.running = 1;
    settings.idleSeconds = 5;
    game.lastActionTick = 1000;
    fakeNow = 6000;
    RunTimerTick(TIMER_CLOCK);
    EXPECT_EQ(fakeCalls, (Calls{"DrawClock"}));

    ResetShellFakes();
    game.running = 1;
    settings.idleSeconds = 5;
    game.lastActionTick = 1000;
    fakeNow = 6001;
    RunTimerTick(TIMER_CLOCK);
    EXPECT_EQ(fakeCalls, (Calls{"DropNextBalls", "DrawClock"}));

    // A drop that fills the board ends the game from the timer; the clock is drawn after it.
    ResetShellFakes();
    game.running = 1;
    settings.idleSeconds = 5;
    fakeNow = 60000;
    fakeEndTurnResult = 1;
    RunTimerTick(TIMER_CLOCK);
    EXPECT_EQ(fakeCalls, (Calls{"DropNextBalls", "GameOver", "DrawClock"}));
}

TEST_F(ShellCommands, NothingIsDrawnAfterPlayAgainAnsweredNo)
{
    game.running = 1;
    settings.idleSeconds = 1;
    fakeNow = 60000;
    fakeEndTurnResult = 1;
    fakeGameOverShutsDown = 1;
    RunTimerTick(TIMER_CLOCK);
    Calls expected = {"DropNextBalls", "GameOver"};
    for (const std::string& call : EndOfRunCalls()) expected.push_back(call);
    EXPECT_EQ(fakeCalls, expected);
    EXPECT_EQ(flow.shutdownDone, 1);
}

// The real guard: a run ends once, and not at all before its skin is loaded.
TEST_F(ShellCommands, ExitEndsTheRunOnceAndNotBeforeStartUpIsComplete)
{
    flow.startupComplete = 0;
    RunCommand(IDM_EXIT);
    EXPECT_EQ(fakeCalls, Calls{});
    EXPECT_EQ(flow.shutdownDone, 0);

    flow.startupComplete = 1;
    RunCommand(IDM_EXIT);
    RunCommand(IDM_EXIT);
    Shutdown();
    EXPECT_EQ(fakeCalls, EndOfRunCalls());
    // After the end nothing runs: a late timer tick draws nothing.
    fakeCalls.clear();
    game.running = 1;
    RunTimerTick(TIMER_CLOCK);
    EXPECT_EQ(fakeCalls, Calls{});
}

TEST_F(ShellCommands, IdleSecondsBeyondThirtyTwoBitsNeverDrop)
{
    // The options dialog stores any unsigned number; the int32 field then holds it as a negative value.
    game.running = 1;
    settings.idleSeconds = static_cast<int32_t>(4294967295u);
    game.lastActionTick = 0;
    fakeNow = 0xFFFFFFFFu;
    RunTimerTick(TIMER_CLOCK);
    EXPECT_EQ(fakeCalls, (Calls{"DrawClock"}));
}

}  // namespace

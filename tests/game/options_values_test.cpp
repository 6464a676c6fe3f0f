// options_values_test.cpp: what the options dialog shows on opening and what OK stores.
#include <gtest/gtest.h>

#include "engine/game_state.h"
#include "game/options_values.h"
#include "tests/game/end_of_run_fakes.h"
#include "tests/support/outward_recorder.h"

namespace {

// Holds the latest period only: each restart overwrites it, so a test that stores options in a
// loop must check it before the next round.
uint32_t timerPeriod;
int32_t timerRestarts;
// The jump delay as it stood during the restart, which lets a test tell whether the restart came
// before or after the sound sign was put on it.
int16_t jumpDelayAtRestart;
std::vector<std::string> writes;
// The hint mode and idle seconds as the settings write found them.
int32_t hintModeWritten;
int32_t idleSecondsWritten;

// Runs from inside the fake settings write. Reading the settings after StoreOptions returns could
// not show whether an option was stored before the write or after it.
void NoteWrittenOptions()
{
    hintModeWritten = settings.hintMode;
    idleSecondsWritten = settings.idleSeconds;
}

// Handed to StoreOptions in place of the real timer restart.
void RecordTimerRestart(uint32_t period)
{
    timerPeriod = period;
    ++timerRestarts;
    jumpDelayAtRestart = settings.jumpDelay;
}

class OptionsValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSettings();
        ResetRecorder();
        // Clears lastActionTick too, so a tick found there later was put there by the code under
        // test.
        game = GameState{};
        timerPeriod = 0;
        timerRestarts = 0;
        jumpDelayAtRestart = 0;
        writes.clear();
        // The fake settings write adds its line to this log, so the length of writes is the number
        // of writes.
        endOfRunLog = &writes;
        ResetEndOfRunFakes();
        onSettingsWrite = NoteWrittenOptions;
        // No test expects -1, so a settings write that never came shows up as a mismatch.
        hintModeWritten = idleSecondsWritten = -1;
    }
};

}  // namespace

TEST_F(OptionsValues, OpensOnTheBuiltInDefaults)
{
    OptionsControls c = ControlsFromSettings();
    EXPECT_EQ(c.typeChecked[0], 1);  // Lines
    EXPECT_EQ(c.typeChecked[1], 0);
    EXPECT_EQ(c.typeChecked[2], 0);
    EXPECT_EQ(c.hintChecked[0] + c.hintChecked[1] + c.hintChecked[2], 0);
    EXPECT_EQ(c.hintChecked[3], 1);  // Show both
    EXPECT_EQ(c.autoLoad, 0);
    EXPECT_EQ(c.autoSave, 0);
    EXPECT_EQ(c.jumpEntry, 60u);
    // The sign of a stored delay carries its sound switch: 60 with the box unchecked stands for
    // -60, 30 with it checked for +30.
    EXPECT_EQ(c.jumpSound, 0);
    EXPECT_EQ(c.explodeEntry, 30u);
    EXPECT_EQ(c.explodeSound, 1);
    EXPECT_EQ(c.moveEntry, 10u);
    EXPECT_EQ(c.moveSound, 1);
    EXPECT_EQ(c.appearEntry, 20u);
    EXPECT_EQ(c.idleEntry, 0u);
}

TEST_F(OptionsValues, OutOfRangeTypeAndHintCheckNoButton)
{
    // A game type of 7 would otherwise check button 109 of the hint group, a hint mode of 4 "Auto Save".
    settings.defaultGameType = 7;
    settings.hintMode = 4;
    OptionsControls c = ControlsFromSettings();
    for (int32_t type = 0; type < GameTypeCount; ++type) EXPECT_EQ(c.typeChecked[type], 0);
    for (int32_t mode = 0; mode < HintModeCount; ++mode) EXPECT_EQ(c.hintChecked[mode], 0);
    // The lower bound needs its own case, as a check against the upper bound alone would let -1
    // through.
    settings.hintMode = -1;
    c = ControlsFromSettings();
    for (int32_t mode = 0; mode < HintModeCount; ++mode) EXPECT_EQ(c.hintChecked[mode], 0);
}

TEST_F(OptionsValues, OkStoresEveryFieldAndRedrawsTheNextBalls)
{
    // The numbers all differ, so an entry stored in the wrong field would be noticed.
    OptionsControls c{};
    c.typeChecked[2] = 1;
    c.hintChecked[1] = 1;
    c.autoSave = 1;
    c.autoLoad = 1;
    c.jumpEntry = 200;
    c.jumpSound = 1;
    c.explodeEntry = 45;
    c.explodeSound = 0;
    c.moveEntry = 7;
    c.moveSound = 1;
    c.appearEntry = 33;
    c.idleEntry = 12;
    // OK must restart the idle count: idle time is measured from lastActionTick, which has to take
    // this tick.
    fakeTick = 5000;

    StoreOptions(c, RecordTimerRestart);

    EXPECT_EQ(settings.defaultGameType, GameBlocks);
    EXPECT_EQ(settings.hintMode, 1);
    EXPECT_EQ(settings.autoSave, 1);
    EXPECT_EQ(settings.autoLoad, 1);
    EXPECT_EQ(settings.jumpDelay, 200);
    EXPECT_EQ(settings.explodeDelay, -45);
    EXPECT_EQ(settings.moveDelay, 7);
    EXPECT_EQ(settings.appearDelay, 33);
    EXPECT_EQ(settings.idleSeconds, 12);
    EXPECT_EQ(game.lastActionTick, 5000u);
    EXPECT_EQ(timerRestarts, 1);
    EXPECT_EQ(timerPeriod, 200u);
    // Stops the test here on a wrong count, since the next lines index the first two recorded
    // calls.
    ASSERT_EQ(recordedCount, 2);
    EXPECT_EQ(recordedCalls[0].op, OpDrawNextPreview);
    EXPECT_EQ(recordedCalls[1].op, OpDrawNextHints);
    // The settings file is written once, with every option already stored (the hint mode comes last).
    EXPECT_EQ(writes, (std::vector<std::string>{std::string("WriteSettingsFile ") + FakeSettingsLocation}));
    EXPECT_EQ(hintModeWritten, 1);
    EXPECT_EQ(idleSecondsWritten, 12);
}

TEST_F(OptionsValues, JumpTimerGetsTheNumberEnteredBeforeTheSoundSign)
{
    OptionsControls c = ControlsFromSettings();
    c.jumpEntry = 150;
    c.jumpSound = 0;
    StoreOptions(c, RecordTimerRestart);
    EXPECT_EQ(timerPeriod, 150u);
    // Still positive during the restart and -150 afterwards: the sign goes on only once the timer
    // has its period.
    EXPECT_EQ(jumpDelayAtRestart, 150);
    EXPECT_EQ(settings.jumpDelay, -150);
}

TEST_F(OptionsValues, DelayEntriesAreLimitedSoNoSwitchFlips)
{
    struct Case {
        uint32_t entry;
        int32_t soundChecked;
        int16_t stored;
    };
    // Entries above 32767 would change meaning when cut to 16 bits: 32768 would turn negative and
    // so switch the sound off, and 65596, which is 65536 + 60, would become 60. They are limited
    // to 32767 first, and the sign is applied after that, giving -32767 with the sound off.
    const Case cases[] = {
        {0, 1, 0},         {0, 0, 0},         {60, 1, 60},       {60, 0, -60},       {32767, 1, 32767},
        {32768, 1, 32767}, {65535, 1, 32767}, {65596, 1, 32767}, {65596, 0, -32767}, {4294967295u, 1, 32767},
    };
    for (const Case& k : cases) {
        ResetSettings();
        OptionsControls c = ControlsFromSettings();
        // One entry goes into all four delays, so a single expected value serves for each of them.
        c.jumpEntry = c.explodeEntry = c.moveEntry = c.appearEntry = k.entry;
        c.jumpSound = c.explodeSound = c.moveSound = k.soundChecked;
        StoreOptions(c, RecordTimerRestart);
        SCOPED_TRACE(k.entry);
        EXPECT_EQ(settings.jumpDelay, k.stored);
        EXPECT_EQ(settings.explodeDelay, k.stored);
        EXPECT_EQ(settings.moveDelay, k.stored);
        // The appearance delay has no sound box and is never negated.
        EXPECT_EQ(settings.appearDelay, k.stored < 0 ? -k.stored : k.stored);
        EXPECT_LE(timerPeriod, MaxDelayEntry);
        EXPECT_EQ(timerPeriod, static_cast<uint32_t>(k.stored < 0 ? -k.stored : k.stored));
    }
}

TEST_F(OptionsValues, AZeroDelayShowsItsSoundBoxUncheckedNextTime)
{
    OptionsControls c = ControlsFromSettings();
    // Zero has no sign to carry the switch: checked or not, 0 is stored, and it reads back as
    // unchecked.
    c.explodeEntry = 0;
    c.explodeSound = 1;
    c.moveEntry = 0;
    c.moveSound = 1;
    StoreOptions(c, RecordTimerRestart);
    OptionsControls again = ControlsFromSettings();
    EXPECT_EQ(again.explodeSound, 0);
    EXPECT_EQ(again.moveSound, 0);
    EXPECT_EQ(again.explodeEntry, 0u);
}

TEST_F(OptionsValues, IdleSecondsAreStoredAsReadAndShownUnsigned)
{
    // No limit applies here, unlike the delays. 4294967295 lands in the signed field as -1 and
    // must come back as the same unsigned number.
    for (uint32_t entry : {0u, 5u, 4294967u, 4294968u, 4294967295u}) {
        OptionsControls c = ControlsFromSettings();
        c.idleEntry = entry;
        StoreOptions(c, RecordTimerRestart);
        EXPECT_EQ(static_cast<uint32_t>(settings.idleSeconds), entry);
        EXPECT_EQ(ControlsFromSettings().idleEntry, entry);
    }
}

TEST_F(OptionsValues, OpenThenOkWithoutChangesKeepsTheSettings)
{
    // The three delays cover a positive, a negative and a zero value, the cases in which the sign
    // is split off and put back.
    settings.jumpDelay = 90;
    settings.explodeDelay = -25;
    settings.moveDelay = 0;
    settings.hintMode = 2;
    settings.defaultGameType = GameSquares;
    settings.autoLoad = 1;
    settings.idleSeconds = 30;
    Settings before = settings;
    StoreOptions(ControlsFromSettings(), RecordTimerRestart);
    EXPECT_EQ(settings.jumpDelay, before.jumpDelay);
    EXPECT_EQ(settings.explodeDelay, before.explodeDelay);
    EXPECT_EQ(settings.moveDelay, before.moveDelay);
    EXPECT_EQ(settings.appearDelay, before.appearDelay);
    EXPECT_EQ(settings.hintMode, before.hintMode);
    EXPECT_EQ(settings.defaultGameType, before.defaultGameType);
    EXPECT_EQ(settings.autoLoad, before.autoLoad);
    EXPECT_EQ(settings.autoSave, before.autoSave);
    EXPECT_EQ(settings.idleSeconds, before.idleSeconds);
    EXPECT_EQ(timerPeriod, 90u);
}

TEST_F(OptionsValues, NoCheckedButtonKeepsTypeAndHint)
{
    // Neither value is 0, so falling back to the first button of a group would be noticed.
    settings.defaultGameType = GameSquares;
    settings.hintMode = 2;
    OptionsControls c = ControlsFromSettings();
    for (int32_t& checked : c.typeChecked) checked = 0;
    for (int32_t& checked : c.hintChecked) checked = 0;
    StoreOptions(c, RecordTimerRestart);
    EXPECT_EQ(settings.defaultGameType, GameSquares);
    EXPECT_EQ(settings.hintMode, 2);
}

namespace {

// The period the jump timer starts with and comes back with after an import, whatever the sound switch.
TEST(JumpTimerPeriod, IsTheDelaysSizeWithoutItsSoundSign)
{
    // -32768 has no positive counterpart in 16 bits, so the sign must be dropped in a wider type
    // to give 32768.
    const std::pair<int16_t, uint32_t> cases[] = {{60, 60}, {-60, 60}, {0, 0}, {32767, 32767}, {-32768, 32768}};
    for (auto [delay, period] : cases) {
        settings.jumpDelay = delay;
        EXPECT_EQ(JumpTimerPeriod(), period) << delay;
    }
}

}  // namespace

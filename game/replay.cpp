// replay.cpp: the replay in the window: pause, steps both ways, speed and its end.
#include "game/replay.h"

#include "engine/game_state.h"
#include "engine/move.h"
#include "engine/redraw.h"
#include "engine/seams.h"
#include "game/ids.h"
#include "game/replay_seam.h"
#include "texts/text_catalogue.h"

namespace {

// A delay divided by the speed, its sign (the sound switch) kept.
int16_t Faster(int16_t delay, int32_t factor) { return static_cast<int16_t>(delay / factor); }

// The whole window drawn for the game as it stands (after a computed step back).
void DrawWholeGame()
{
    DrawBackground();
    DrawGameDisplays();
    // Next balls chosen on a board without room have no cells to mark yet.
    if (!game.choosingNext) DrawNextHints();
}

void Pause(int32_t paused)
{
    replay.paused = paused;
    RunReplayTimer(replay.active && !paused ? 1 : 0);
    ShowReplayState();
}

// Plays events from 0 to count quietly on a fresh start of the record's game.
void ComputeReplayTo(int32_t count)
{
    Settings shown = settings;
    settings.moveDelay = 0;
    settings.explodeDelay = 0;
    settings.appearDelay = 0;
    settings.jumpDelay = 0;
    game.quiet = 1;
    StartRecordGame(replay.record);
    uint8_t earlier = 0;
    for (int32_t i = 0; i < count && i < replay.record.count; i++) {
        ApplyRecordEvent(replay.record.events[i], earlier);
        earlier = replay.record.events[i].kind;
    }
    game.quiet = 0;
    settings = shown;
    replay.shown = count;
}

}  // namespace

int32_t StartReplay(const GameRecord& record)
{
    if (replay.active) return 1;
    // Copied first: record may be the running game's own, which the replay must not change.
    replay.record = record;
    SetRunningGameAside(&replay.kept);
    replay.active = 1;
    replay.speedIndex = 0;
    replay.shown = 0;
    // The record's start shows at once; the first turn follows after the pause.
    StartRecordGame(replay.record);
    replay.lastStepTick = TickCount();
    Pause(0);
    return 0;
}

void StepReplayForward()
{
    if (!replay.active || replay.shown >= replay.record.count) {
        if (replay.active) Pause(1);
        return;
    }
    int32_t factor = ReplaySpeeds[replay.speedIndex];
    Settings shown = settings;
    settings.moveDelay = Faster(settings.moveDelay, factor);
    settings.explodeDelay = Faster(settings.explodeDelay, factor);
    settings.appearDelay = Faster(settings.appearDelay, factor);
    uint8_t earlier = replay.shown > 0 ? replay.record.events[replay.shown - 1].kind : 0;
    ApplyRecordEvent(replay.record.events[replay.shown], earlier);
    settings = shown;
    // The clock shows the second the turn was played at.
    DrawClock();
    replay.shown++;
    replay.lastStepTick = TickCount();
    if (replay.shown >= replay.record.count) {
        Pause(1);
        return;
    }
    ShowReplayState();
}

void RunReplayTick()
{
    if (!replay.active || replay.paused) return;
    uint32_t pause = ReplayTurnPause / static_cast<uint32_t>(ReplaySpeeds[replay.speedIndex]);
    if (TickCount() - replay.lastStepTick < pause) return;
    StepReplayForward();
}

void ToggleReplayPause()
{
    if (!replay.active) return;
    // At the end, going on starts the record again from its beginning.
    if (replay.paused && replay.shown >= replay.record.count) {
        ComputeReplayTo(0);
        DrawWholeGame();
    }
    replay.lastStepTick = TickCount();
    Pause(replay.paused ? 0 : 1);
}

void StepReplayBack()
{
    if (!replay.active) return;
    Pause(1);
    if (replay.shown == 0) return;
    ComputeReplayTo(replay.shown - 1);
    DrawWholeGame();
    ShowReplayState();
}

void MakeReplayFaster()
{
    if (!replay.active) return;
    replay.speedIndex = (replay.speedIndex + 1) % ReplaySpeedCount;
    ShowReplayState();
}

void EndReplay()
{
    if (!replay.active) return;
    replay.active = 0;
    RunReplayTimer(0);
    BringRunningGameBack(replay.kept);
    DrawWholeGame();
    if (game.selected && game.jumpCounter >= 0 && game.jumpCounter < JumpFrameCount)
        DrawBall(game.selectedCol, game.selectedRow, game.jumpColor, JumpFrames[game.jumpCounter]);
    DrawClock();
    ShowReplayState();
}

int32_t HandleReplayKey(int32_t key)
{
    if (!replay.active) return 0;
    switch (key) {
    case KEY_SPACE:
    case KEY_ENTER: ToggleReplayPause(); return 1;
    case KEY_RIGHT:
    case KEY_PAD6:
        Pause(1);
        StepReplayForward();
        return 1;
    case KEY_LEFT:
    case KEY_PAD4: StepReplayBack(); return 1;
    case KEY_FASTER: MakeReplayFaster(); return 1;
    case KEY_ESCAPE: EndReplay(); return 1;
    default: return 0;
    }
}

std::string ReplayStatusText()
{
    if (!replay.active) return "";
    std::string text = TextFilled(
        "replay.shown", {{"shown", std::to_string(replay.shown)}, {"count", std::to_string(replay.record.count)}});
    auto add = [&text](const std::string& part) { text = TextFilled("list.comma", {{"a", text}, {"b", part}}); };
    if (replay.shown >= replay.record.count)
        add(TextOf("replay.ended"));
    else if (replay.paused)
        add(TextOf("replay.paused"));
    int32_t factor = ReplaySpeeds[replay.speedIndex];
    if (factor > 1) add(TextFilled("replay.speed", {{"factor", std::to_string(factor)}}));
    // A game resumed without its record: what came before is not in it.
    if (replay.record.fromPosition) add(TextOf("replay.resumed"));
    return text;
}

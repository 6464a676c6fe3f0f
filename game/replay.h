// replay.h: a record played in the window, turn by turn: pause, steps both ways, speed and its end.
#pragma once

#include <cstdint>
#include <string>

#include "engine/game_record.h"
#include "records/record_replay.h"

// The replay's speeds: the player's delays and the pause between turns are divided by the factor.
constexpr int32_t ReplaySpeedCount = 4;
constexpr int32_t ReplaySpeeds[ReplaySpeedCount] = {1, 2, 4, 8};
// The pause after each turn at the first speed, so the eye can follow the game.
constexpr uint32_t ReplayTurnPause = 800;
// The period of the replay's timer (game/replay_seam.h) while it plays on.
constexpr uint32_t ReplayTimerPeriod = 50;

struct ReplayState {
    int32_t active;
    int32_t paused;
    int32_t speedIndex;
    // The events played so far: the board shows the game after record.events[shown - 1].
    int32_t shown;
    // When the last turn ended, for the pause before the next.
    uint32_t lastStepTick;
    KeptGame kept;
    GameRecord record;
};

extern ReplayState replay;

// Starts replaying a record that CheckRecordQuietly found sound: the running game is set aside and the
// record's game starts on the board, playing on. 1 = refused (a replay already runs), nothing changed.
int32_t StartReplay(const GameRecord& record);
// The replay's timer tick: after the pause the next turn plays, at the player's delays divided by the
// speed; at the record's end the replay pauses on the last board.
void RunReplayTick();
// Space: pause or go on. Right: the next turn (and pause). Left: the turn before (and pause), the board
// computed again from the record's start and shown at once. Faster: the next speed, round to the first.
void ToggleReplayPause();
void StepReplayForward();
void StepReplayBack();
void MakeReplayFaster();
// Escape: the replay ends and the running game is back, unchanged, its clock as it was.
void EndReplay();
// One of the replay's keys (KEY_SPACE, KEY_ENTER, KEY_LEFT, KEY_RIGHT, KEY_FASTER, KEY_ESCAPE in
// game/ids.h) while a replay runs: 1 = handled; 0 = no replay runs or not one of its keys.
int32_t HandleReplayKey(int32_t key);
// The replay's state in words for the window's title or a status line, e.g. "Replay 12/87, paused, 2x"
// (", from a resumed position" for a record that starts where a game was resumed without one); empty while
// no replay runs.
std::string ReplayStatusText();

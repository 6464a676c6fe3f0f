// outward_recorder.h: a test double for the engine's outward calls: it records each call with its
// arguments, serves a scripted tick counter and scripted random numbers.
#pragma once

#include <cstdint>

enum OutwardOp : int32_t {
    OpDrawBall,
    OpDrawCellBall,
    OpEraseCell,
    OpDrawBoard,
    OpDrawBackground,
    OpDrawScore,
    OpDrawBestScore,
    OpDrawClock,
    OpDrawNextPreview,
    OpDrawNextHints,
    OpDrawGameType,
    OpShowBoardCursor,
    OpHideBoardCursor,
    OpShowRefusedTarget,
    OpAdvanceRefusedTarget,
    OpPlaySound,
    OpTakeUndoSnapshot,
    OpSetStepBackAvailable,
    OpGameOver,
};

constexpr int32_t RecordedNameSize = 16;
constexpr int32_t MaxRecordedCalls = 200000;

struct OutwardCall {
    int32_t op;
    int32_t a, b, c, d;
    char name[RecordedNameSize];  // the sound name, for OpPlaySound
    uint32_t tick;  // the fake tick when the call was made
};

extern OutwardCall recordedCalls[MaxRecordedCalls];
extern int32_t recordedCount;

// The fake tick: every read returns fakeTick and then advances it by fakeTickStep.
extern uint32_t fakeTick;
extern uint32_t fakeTickStep;

// Clears the record, the scripted numbers, the tick (0, step 1) and the board geometry (all 0).
void ResetRecorder();
void RecordCall(int32_t op, int32_t a = 0, int32_t b = 0, int32_t c = 0, int32_t d = 0, const char* name = nullptr);

// Random numbers come from this queue first; once it is empty, from a fixed-seed generator.
void ScriptRandomNumbers(const uint32_t* values, int32_t count);
int32_t ScriptedRandomNumbersLeft();

void SetRecordedBoardGeometry(int32_t boardX, int32_t boardY, int32_t cellPitch, int32_t tileSize);

// How many recorded calls have this op (and, for OpPlaySound, this name when given).
int32_t CountCalls(int32_t op, const char* name = nullptr);

// outward_recorder.cpp: the record, the fake tick and the scripted random numbers of the test double.
#include "tests/support/outward_recorder.h"

#include <cstring>

#include "engine/seams.h"

// Test double for the outside world of the rules: it keeps the calls handed to RecordCall in order
// and supplies time, random numbers and board geometry under the test's control. RecordCall stamps
// an entry with fakeTick without moving it, while reading TickCount does move it. RandomNumber
// uses up the scripted values first, then goes on with a fixed sequence. The state is global, so a
// test that needs a clean start has to call ResetRecorder first.
OutwardCall recordedCalls[MaxRecordedCalls];
int32_t recordedCount;
uint32_t fakeTick;
uint32_t fakeTickStep = 1;

namespace {
constexpr int32_t MaxScripted = 4096;
uint32_t scripted[MaxScripted];
int32_t scriptedCount;
int32_t scriptedNext;
uint32_t fallbackState = 12345;
int32_t geometry[4];
}  // namespace

void ResetRecorder()
{
    // Old entries stay in the array; only those below recordedCount are valid.
    recordedCount = 0;
    fakeTick = 0;
    fakeTickStep = 1;
    scriptedCount = 0;
    scriptedNext = 0;
    fallbackState = 12345;
    std::memset(geometry, 0, sizeof geometry);
}

void RecordCall(int32_t op, int32_t a, int32_t b, int32_t c, int32_t d, const char* name)
{
    // Once the record is full, further calls are dropped silently and CountCalls misses them.
    if (recordedCount >= MaxRecordedCalls) return;
    OutwardCall& call = recordedCalls[recordedCount++];
    call.op = op;
    call.a = a;
    call.b = b;
    call.c = c;
    call.d = d;
    call.name[0] = 0;
    if (name) {
        std::strncpy(call.name, name, RecordedNameSize - 1);
        call.name[RecordedNameSize - 1] = 0;
    }
    call.tick = fakeTick;
}

void ScriptRandomNumbers(const uint32_t* values, int32_t count)
{
    scriptedCount = 0;
    scriptedNext = 0;
    for (int32_t i = 0; i < count && i < MaxScripted; i++) scripted[scriptedCount++] = values[i];
}

int32_t ScriptedRandomNumbersLeft() { return scriptedCount - scriptedNext; }

void SetRecordedBoardGeometry(int32_t boardX, int32_t boardY, int32_t cellPitch, int32_t tileSize)
{
    geometry[0] = boardX;
    geometry[1] = boardY;
    geometry[2] = cellPitch;
    geometry[3] = tileSize;
}

int32_t CountCalls(int32_t op, const char* name)
{
    int32_t n = 0;
    for (int32_t i = 0; i < recordedCount; i++) {
        if (recordedCalls[i].op != op) continue;
        if (name && std::strcmp(recordedCalls[i].name, name) != 0) continue;
        n++;
    }
    return n;
}

uint32_t TickCount()
{
    uint32_t now = fakeTick;
    fakeTick += fakeTickStep;
    return now;
}

// The fake tick moves on by itself at each reading, so a wait needs nothing more.
void WaitInDelay(uint32_t) {}

uint32_t RandomNumber()
{
    if (scriptedNext < scriptedCount) return scripted[scriptedNext++];
    // Unsigned overflow wraps modulo 2^32, so the sequence repeats exactly after a reset; the
    // shift leaves a 31-bit value.
    fallbackState = fallbackState * 1103515245u + 12345u;
    return fallbackState >> 1;
}

void GetBoardGeometry(int32_t* boardX, int32_t* boardY, int32_t* cellPitch, int32_t* tileSize)
{
    *boardX = geometry[0];
    *boardY = geometry[1];
    *cellPitch = geometry[2];
    *tileSize = geometry[3];
}

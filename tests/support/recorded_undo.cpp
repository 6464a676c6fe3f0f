// recorded_undo.cpp: TakeUndoSnapshot of the test double.
#include "engine/seams.h"
#include "tests/support/outward_recorder.h"

void TakeUndoSnapshot() { RecordCall(OpTakeUndoSnapshot); }

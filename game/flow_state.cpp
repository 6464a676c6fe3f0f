// flow_state.cpp: the shared flow's record.
#include "game/flow_state.h"

FlowState flow = {0, 0, 0, 0, {0, 0, 0}, 0x853c49e6748fea9bULL, 0, 0, 0, 0, {}};

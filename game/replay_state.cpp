// replay_state.cpp: the replay's one record, alone, so code that only asks whether a replay runs needs no more.
#include "game/replay.h"

ReplayState replay;

// allowed.cpp: a shared-flow file that includes only what its layer may see.
#include <cstring>
#include "engine/game_state.h"
#include "records/saved_game.h"
#include "resources/resource.h"

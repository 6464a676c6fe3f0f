// seams.h: every call the engine makes outwards, one seam header per concern.
#pragma once

#include "engine/services_seam.h"
#include "engine/sound_seam.h"
#include "engine/turn_seam.h"
#include "engine/view_seam.h"

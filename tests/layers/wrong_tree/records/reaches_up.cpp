// reaches_up.cpp: a records file that reaches into the shared flow above it.
#include "game/commands.h"

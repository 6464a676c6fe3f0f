// climbs_out.cpp: an engine file that starts in its own folder and climbs into the layer above.
#include "engine/../presentation/board_view.h"

// zoom_levels.cpp: choosing a zoom level that fits, for the shortcuts and for a start.
#include "game/zoom_levels.h"

namespace {

bool Fits(int32_t level, uint32_t fits)
{
    return level == MinZoomLevel || (level > MinZoomLevel && level <= MaxZoomLevel && (fits & ZoomLevelBit(level)));
}

}  // namespace

int32_t FittingZoomLevel(int32_t wanted, uint32_t fits)
{
    int32_t level = wanted > MaxZoomLevel ? MaxZoomLevel : wanted;
    while (level > MinZoomLevel && !Fits(level, fits)) {
        --level;
    }
    return level < MinZoomLevel ? MinZoomLevel : level;
}

int32_t ZoomedInLevel(int32_t current, uint32_t fits)
{
    // A level that does not fit is skipped: a larger one that does is taken.
    for (int32_t level = current + 1; level <= MaxZoomLevel; ++level) {
        if (Fits(level, fits)) {
            return level;
        }
    }
    return current;
}

int32_t ZoomedOutLevel(int32_t current, uint32_t fits)
{
    for (int32_t level = current - 1; level >= MinZoomLevel; --level) {
        if (Fits(level, fits)) {
            return level;
        }
    }
    return current;
}

int32_t StartZoomLevel(int32_t kept, int32_t dpi, uint32_t fits)
{
    if (kept >= MinZoomLevel && kept <= MaxZoomLevel) {
        return kept;
    }
    if (dpi < HighDpiThreshold) {
        return MinZoomLevel;
    }
    return FittingZoomLevel(dpi / BaseDpi, fits);
}

// game_state.cpp: the one running game and the one set of options.
#include "engine/game_state.h"

#include <cstring>

GameState game;
Settings settings;

void ResetSettings()
{
    settings.defaultGameType = GameLines;
    settings.hintMode = 3;
    settings.autoSave = 0;
    settings.autoLoad = 0;
    settings.jumpDelay = -60;
    settings.appearDelay = 20;
    settings.explodeDelay = 30;
    settings.moveDelay = 10;
    settings.windowX = DefaultWindowPosition;
    settings.windowY = DefaultWindowPosition;
    settings.idleSeconds = 0;
    std::strcpy(settings.skinPath, "orvanta.skn");
}

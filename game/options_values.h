// options_values.h: what the "Game options" dialog's controls show, and storing them back into the settings.
#pragma once

#include <cstdint>

#include "engine/game_state.h"

constexpr int32_t HintModeCount = 4;

// Delay entries are limited to this, so that no entry reaches the sign bit of its 16-bit field (which
// would flip its sound switch and hand the jump timer a negative period).
constexpr uint32_t MaxDelayEntry = 32767;

// The state of every control of the dialog that carries a value: check marks as 0/1, edits as the
// unsigned numbers the platform reads from them.
struct OptionsControls {
    int32_t typeChecked[GameTypeCount];
    int32_t hintChecked[HintModeCount];
    int32_t autoSave;
    int32_t autoLoad;
    uint32_t jumpEntry;
    uint32_t explodeEntry;
    uint32_t moveEntry;
    uint32_t appearEntry;
    uint32_t idleEntry;
    int32_t jumpSound;
    int32_t explodeSound;
    int32_t moveSound;
};

// The controls as the dialog opens on the current settings. A game type or hint mode out of range
// (a hostile settings file) checks no button of its group.
OptionsControls ControlsFromSettings();

// The jump timer's period: the jump delay's size in milliseconds (its sign is the jump sound's switch).
uint32_t JumpTimerPeriod();

// OK: stores every control into the settings in the dialog's order. restartJumpTimer is called with the
// jump number entered, after it is stored and before its sign is applied. Then lastActionTick is set to
// now, the next-ball preview and hints are drawn again and the settings file is written
// (WriteSettingsNow, game/settings_writes), so both front ends keep the options from here on.
void StoreOptions(const OptionsControls& controls, void (*restartJumpTimer)(uint32_t period));

// options_values.cpp: filling the options dialog from the settings and storing it back on OK.
#include "game/options_values.h"

#include "engine/seams.h"
#include "game/settings_writes.h"

namespace {

int16_t DelayFromEntry(uint32_t entry) { return static_cast<int16_t>(entry > MaxDelayEntry ? MaxDelayEntry : entry); }

uint32_t Magnitude(int16_t delay) { return static_cast<uint32_t>(delay < 0 ? -static_cast<int32_t>(delay) : delay); }

}  // namespace

uint32_t JumpTimerPeriod() { return Magnitude(settings.jumpDelay); }

OptionsControls ControlsFromSettings()
{
    OptionsControls controls{};
    for (int32_t type = 0; type < GameTypeCount; ++type) {
        controls.typeChecked[type] = settings.defaultGameType == type;
    }
    for (int32_t mode = 0; mode < HintModeCount; ++mode) {
        controls.hintChecked[mode] = settings.hintMode == mode;
    }
    controls.autoSave = settings.autoSave != 0;
    controls.autoLoad = settings.autoLoad != 0;
    controls.jumpEntry = Magnitude(settings.jumpDelay);
    controls.explodeEntry = Magnitude(settings.explodeDelay);
    controls.moveEntry = Magnitude(settings.moveDelay);
    controls.appearEntry = Magnitude(settings.appearDelay);
    controls.idleEntry = static_cast<uint32_t>(settings.idleSeconds);
    controls.jumpSound = settings.jumpDelay > 0;
    controls.explodeSound = settings.explodeDelay > 0;
    controls.moveSound = settings.moveDelay > 0;
    return controls;
}

void StoreOptions(const OptionsControls& controls, void (*restartJumpTimer)(uint32_t period))
{
    for (int32_t type = 0; type < GameTypeCount; ++type) {
        if (controls.typeChecked[type]) {
            settings.defaultGameType = static_cast<uint8_t>(type);
            break;
        }
    }
    settings.autoSave = controls.autoSave ? 1 : 0;
    settings.autoLoad = controls.autoLoad ? 1 : 0;

    settings.jumpDelay = DelayFromEntry(controls.jumpEntry);
    // The timer runs at the number entered whatever the sound switch says.
    restartJumpTimer(static_cast<uint32_t>(settings.jumpDelay));
    if (!controls.jumpSound) {
        settings.jumpDelay = static_cast<int16_t>(-settings.jumpDelay);
    }
    settings.explodeDelay = DelayFromEntry(controls.explodeEntry);
    if (!controls.explodeSound) {
        settings.explodeDelay = static_cast<int16_t>(-settings.explodeDelay);
    }
    settings.moveDelay = DelayFromEntry(controls.moveEntry);
    if (!controls.moveSound) {
        settings.moveDelay = static_cast<int16_t>(-settings.moveDelay);
    }
    // The appearance has no sound, so its sign is never used as a switch.
    settings.appearDelay = DelayFromEntry(controls.appearEntry);
    // Stored as read; the idle check computes its milliseconds in 64 bits.
    settings.idleSeconds = static_cast<int32_t>(controls.idleEntry);

    game.lastActionTick = TickCount();

    for (int32_t mode = 0; mode < HintModeCount; ++mode) {
        if (controls.hintChecked[mode]) {
            settings.hintMode = mode;
            break;
        }
    }
    DrawNextPreview();
    DrawNextHints();
    // The player has just confirmed the options: they reach the disk now, not only at the end of the run.
    WriteSettingsNow();
}

// settings_writes.h: when the settings file is written during a run and at its end, and what a failed write tells.
#pragma once

#include <cstdint>

// Called by the save commands, the game-over flow, Options OK (game/) and Shutdown. Each write goes to
// SettingsLocation() (game/program_seam.h) and keeps the old file whole when it fails.

// A failed write is told once (flow.settingsWriteFailed, game/flow_state.h) and not again at every later
// write of the same kind.

// The write at a moment the player expects their work kept (a quick save, a high score's name, Options
// OK): WriteSettingsFile, so the tables join those of the file on disk and the slot stays as saved. A failure
// shows the settings message unless the previous write failed too. Nothing is written once Shutdown ran.
void WriteSettingsNow();
// The write at the end of a run (Shutdown): WriteSettingsFileAtEnd, with Auto Save's quick save first. A failure
// always shows the settings message, however often the run was told before: what the run changed is lost
// now. The program ends all the same, with its usual exit code.
void WriteSettingsAtEnd();

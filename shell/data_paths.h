// data_paths.h: the paths of the sound files and of the help file, which live beside the settings file.
#pragma once

#include <cstdint>

#include "shell/shell_items.h"

// Room for the longest start directory plus the folder, the longest name and the extension; a path
// that still does not fit is refused rather than cut into another file's name.
constexpr int32_t DataPathSize = ShellPathSize + 64;

constexpr const char* HelpFileName = "orvanta.hlp";

// "<directory>\sound\<name>.wav". Returns 0 when it fits in size characters with its NUL; otherwise 1
// and path holds an empty text.
int32_t BuildSoundPath(char* path, int32_t size, const char* directory, const char* name);

// "<directory>\orvanta.hlp", with the same result and the same refusal.
int32_t BuildHelpPath(char* path, int32_t size, const char* directory);

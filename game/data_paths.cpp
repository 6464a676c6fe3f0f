// data_paths.cpp: building the settings, sound, help and default skin paths from the start directory.
#include "game/data_paths.h"

#include <cstdio>
#include <cstring>

#include "engine/game_state.h"

namespace {

constexpr const char* SettingsFileSuffix = "\\orvanta.ini";

// A backslash always follows the directory, even one that ends in a backslash: the platform reads
// the doubled one as a single separator.
int32_t FormatPath(char* path, int32_t size, const char* directory, const char* middle, const char* name,
                   const char* extension)
{
    if (size <= 0) {
        return 1;
    }
    int written = std::snprintf(path, static_cast<size_t>(size), "%s\\%s%s%s", directory, middle, name, extension);
    if (written < 0 || written >= size) {
        path[0] = '\0';
        return 1;
    }
    return 0;
}

}  // namespace

int32_t BuildSoundPath(char* path, int32_t size, const char* directory, const char* name)
{
    return FormatPath(path, size, directory, "sound\\", name, ".wav");
}

int32_t BuildHelpPath(char* path, int32_t size, const char* directory)
{
    return FormatPath(path, size, directory, "", HelpFileName, "");
}

int32_t BuildZoomFilePath(char* path, int32_t size, const char* directory)
{
    return FormatPath(path, size, directory, "", ZoomFileName, "");
}

int32_t BuildDefaultSkinPath(char* path, int32_t size, const char* directory)
{
    return FormatPath(path, size, directory, "", DefaultSkinPath, "");
}

void AppendSettingsFileName(char* path)
{
    size_t used = std::strlen(path);
    size_t suffix = std::strlen(SettingsFileSuffix);
    if (used + suffix >= static_cast<size_t>(PathSize)) {
        std::strcpy(path, CurrentDirectoryFallback);
        used = std::strlen(path);
    }
    std::memcpy(path + used, SettingsFileSuffix, suffix + 1);
}

// data_paths.h: the settings file's name and the paths of the sound, help, default skin and zoom files, all in
// the start folder.
#pragma once

#include <cstdint>

// Room for a folder path the program keeps (start folder, settings file, the file dialogs' path).
constexpr int32_t PathSize = 1024;

// Room for the longest start directory plus the folder, the longest name and the extension; a path
// that still does not fit is refused rather than cut into another file's name.
constexpr int32_t DataPathSize = PathSize + 64;

constexpr const char* HelpFileName = "orvanta.hlp";
// The window's zoom level, kept beside the settings file (records/zoom_file.h).
constexpr const char* ZoomFileName = "orvanta-zoom.txt";
// Used when the current directory does not fit its buffer: "." still names the current directory.
constexpr const char* CurrentDirectoryFallback = ".";

// Turns the folder in path (PathSize bytes) into "<folder>\orvanta.ini". The backslash is always added:
// a drive root gives "C:\\orvanta.ini", which Windows accepts. A folder too long for the name becomes
// "." first, so the name is never cut into another file's.
void AppendSettingsFileName(char* path);

// "<directory>\sound\<name>.wav". Returns 0 when it fits in size characters with its NUL; otherwise 1
// and path holds an empty text.
int32_t BuildSoundPath(char* path, int32_t size, const char* directory, const char* name);

// "<directory>\orvanta.hlp", with the same result and the same refusal.
int32_t BuildHelpPath(char* path, int32_t size, const char* directory);
// "<directory>\orvanta-zoom.txt", with the same result and the same refusal.
int32_t BuildZoomFilePath(char* path, int32_t size, const char* directory);

// "<directory>\orvanta.skn", the skin start-up falls back on, with the same result and the same refusal.
int32_t BuildDefaultSkinPath(char* path, int32_t size, const char* directory);

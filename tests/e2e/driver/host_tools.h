// host_tools.h: programs the driver runs beside the game: the host's chmod on a folder, Wine's wineboot.
#pragma once

#include <cstdint>
#include <string>

// Runs a Windows program with the command line (its first word the program's name) in the current folder
// and waits for it, at most timeoutMs. 0 = it ran and ended; 1 = it could not be started or did not end.
int32_t RunAndWait(const std::string& path, const std::string& commandLine, uint32_t timeoutMs);
// Starts a program of the host ("Z:\\bin\\chmod": Wine starts Unix programs too) and returns at once:
// Wine gives no handle that tells when a Unix program has ended, so the caller waits for its effect.
// Used for a folder's mode bits, since Wine ignores the read-only attribute of a folder.
// 0 = started; 1 = it could not be started.
int32_t StartHostProgram(const std::string& path, const std::string& commandLine);
// Whether a new file can be made in the folder (tried with a probe file that is removed again).
bool FolderTakesNewFiles(const std::string& folder);

// command_line.h: the skin path named on the command line.
#pragma once

#include <cstdint>

// The command line unchanged, or, when the whole line is one double-quoted text, the text inside the
// quotes (copied into `buffer`). Windows file names cannot hold a double quote, so the quotes that
// Explorer and Wine put around a path with spaces are never part of the name.
const char* SkinPathFromCommandLine(const char* commandLine, char* buffer, int32_t bufferSize);

// command_line.cpp: taking the skin path out of the command line.
#include "game/command_line.h"

#include <cstring>

const char* SkinPathFromCommandLine(const char* commandLine, char* buffer, int32_t bufferSize)
{
    size_t length = std::strlen(commandLine);
    if (length < 2 || commandLine[0] != '"' || commandLine[length - 1] != '"') {
        return commandLine;
    }
    size_t innerLength = length - 2;
    // A quote inside means several quoted pieces, not one quoted path.
    if (std::memchr(commandLine + 1, '"', innerLength) != nullptr) {
        return commandLine;
    }
    if (bufferSize <= 0 || innerLength >= static_cast<size_t>(bufferSize)) {
        return commandLine;
    }
    std::memcpy(buffer, commandLine + 1, innerLength);
    buffer[innerLength] = '\0';
    return buffer;
}

// message_text.cpp: splicing a path into a message's fixed text.
#include "presentation/message_text.h"

std::string SpliceMessagePath(const char* text, const char* path)
{
    std::string message = text;
    size_t at = message.find("%s");
    if (at != std::string::npos) {
        message.replace(at, 2, path ? path : "");
    }
    return message;
}

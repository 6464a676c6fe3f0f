// message_text.h: a message's fixed text with the one path it names spliced in where it says "%s".
#pragma once

#include <string>

// The text with its first "%s" replaced by path (a text without one comes back as it is); no other
// character is read as a format, so a path holding '%' shows as it is.
std::string SpliceMessagePath(const char* text, const char* path);

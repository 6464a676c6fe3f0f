// wide_text.h: the catalogue's UTF-8 texts as the wide-character calls of Windows take them.
#pragma once

#include <string>

// The UTF-8 text in UTF-16; a byte that is no UTF-8 shows as the replacement character.
std::wstring WideText(const std::string& text);
// The text in the ANSI code page, for the few calls that take nothing else (the file dialogs' paths).
std::string AnsiText(const std::string& text);

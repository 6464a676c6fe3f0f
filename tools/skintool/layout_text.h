// layout_text.h: the skin tool's text form of the 21 layout numbers: one "name value" per line.
#pragma once

#include <cstdint>
#include <string>

#include "presentation/skin_format.h"

// The names, in file order, as the fields of SkinLayout are called.
extern const char* const LayoutFieldNames[SkinLayoutFieldCount];

// Reads the text: every name exactly once, values 0..65535, "#" starts a comment, blank lines
// are fine. Returns 0, or 1 with `error` naming the line and what is wrong with it.
int32_t ParseLayoutText(const std::string& text, int32_t layout[SkinLayoutFieldCount], std::string* error);
// The text that ParseLayoutText reads back to the same numbers.
std::string FormatLayoutText(const int32_t layout[SkinLayoutFieldCount]);

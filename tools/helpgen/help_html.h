// help_html.h: the same help text as one styled HTML page, for systems without a help viewer.
#pragma once

#include <string>

#include "tools/helpgen/help_source.h"

// A complete UTF-8 page; each topic is a section whose anchor is its context name.
std::string WriteHelpHtml(const HelpDocument& document);

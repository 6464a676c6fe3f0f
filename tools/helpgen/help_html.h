// help_html.h: the same help text as one styled HTML page, for systems without a help viewer.
#pragma once

#include <string>

#include "tools/helpgen/help_source.h"

// A complete UTF-8 page; each topic is a section whose anchor is its context name.
std::string WriteHelpHtml(const HelpDocument& document);

// The topics alone as an HTML fragment for the browser page's help dialog: each topic a section with
// data-topic set to its context name, a touch or mouse block marked with data-pointer="touch" or "mouse"
// (the page's style sheet shows the one that fits the pointer), and the topic links as a nav.
std::string WriteHelpFragment(const HelpDocument& document);

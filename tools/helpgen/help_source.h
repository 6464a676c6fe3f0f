// help_source.h: the help text as topics of headings, paragraphs and list items, read from its plain source.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum HelpBlockKind : int32_t { HelpParagraph, HelpHeading, HelpListItem };

struct HelpSpan {
    std::string text;  // UTF-8
    int32_t bold;
};

struct HelpBlock {
    int32_t kind;
    std::vector<HelpSpan> spans;
};

struct HelpTopic {
    uint32_t contextNumber;
    std::string contextName;
    std::string title;
    std::vector<HelpBlock> blocks;
};

struct HelpDocument {
    std::string title;
    std::vector<HelpTopic> topics;
};

// The source, line by line:
//   @title <text>                          the title of the whole help
//   @topic <number> <context name> <title>  starts a topic
//   ## <text>                              a heading
//   - <text>                               a list item (indented lines continue it)
//   <text>                                 a paragraph (following lines continue it)
//   an empty line                          ends a paragraph or list item
// Inside any text, *words* are bold. Returns 0 and fills document, or 1 with a message in error.
int32_t ParseHelpSource(const std::string& source, HelpDocument* document, std::string* error);

// help_source.h: the help text as topics of headings, paragraphs and list items, read from its plain source.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum HelpBlockKind : int32_t { HelpParagraph, HelpHeading, HelpListItem };

// Which front end the help is read for: the Windows program's help file or the browser page's help.
enum HelpAudience : int32_t { HelpForWindows, HelpForPage };

// The pointer a block is worded for; the page shows a touch or a mouse block by its pointer at run time.
enum HelpPointer : int32_t { HelpAnyPointer, HelpTouchPointer, HelpMousePointer };

struct HelpSpan {
    std::string text;  // UTF-8
    int32_t bold;
};

struct HelpBlock {
    int32_t kind;
    std::vector<HelpSpan> spans;
    int32_t pointer;  // HelpPointer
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
// Inside any text, *words* are bold. A line may begin with a marker and one space, dropped when read:
//   [windows] only in the Windows program     [page] only in the browser page
//   [touch] only in the page on a touch screen [mouse] only where the pointer is fine (Windows, desktop page)
// A line left out for the audience is skipped as if absent; a change of marker begins a new block, so a
// mouse and a touch wording may stand on adjacent lines. Returns 0 and fills document, or 1 with a message.
int32_t ParseHelpSource(const std::string& source, int32_t audience, HelpDocument* document, std::string* error);

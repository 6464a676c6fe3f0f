// help_source.cpp: reading the help source's small markup into topics.
#include "tools/helpgen/help_source.h"

#include <cstdlib>

namespace {

// Reads the help markup line by line and builds the topics for one audience. Each line is trimmed,
// loses its marker, is skipped if the audience should not see it, and is then taken as a
// directive, heading, list item or running text. Text gathers in ParseState until CloseBlock
// splits it into spans and adds it to the last topic, so a block has to be closed before the next
// topic is added. Parsing stops at the first error, with the line number in the message.
std::string Trim(const std::string& text)
{
    // Lines are cut at the newline alone, so the carriage return of a CRLF ending is removed here.
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Splits text at each '*' into plain and bold spans; an unmatched '*' stays bold to the end.
std::vector<HelpSpan> SplitSpans(const std::string& text)
{
    std::vector<HelpSpan> spans;
    std::string current;
    int32_t bold = 0;
    for (char c : text) {
        if (c == '*') {
            // Empty pieces make no span. "Press *F1* now" gives plain "Press ", bold "F1" and
            // plain " now", while "**" switches bold on and off again and adds nothing.
            if (!current.empty()) {
                spans.push_back(HelpSpan{current, bold});
            }
            current.clear();
            bold = !bold;
        } else {
            current += c;
        }
    }
    if (!current.empty()) {
        spans.push_back(HelpSpan{current, bold});
    }
    return spans;
}

// The line markers, each with its one space; a line without one is read by every audience.
enum LineMarker : int32_t { NoMarker, WindowsMarker, PageMarker, TouchMarker, MouseMarker };

struct MarkerText {
    const char* text;
    int32_t marker;
};

const MarkerText Markers[] = {
    {"[windows] ", WindowsMarker},
    {"[page] ", PageMarker},
    {"[touch] ", TouchMarker},
    {"[mouse] ", MouseMarker},
};

// Takes a leading marker off line and returns it.
int32_t TakeMarker(std::string* line)
{
    // At most one marker is taken off, and only at the very start, so the line must be trimmed
    // first.
    for (const MarkerText& entry : Markers) {
        std::string text = entry.text;
        if (line->compare(0, text.size(), text) == 0) {
            line->erase(0, text.size());
            return entry.marker;
        }
    }
    return NoMarker;
}

// Windows help takes the mouse wording and drops the touch wording. The page keeps both, because
// the choice between them is made later through MarkerPointer.
bool MarkerShown(int32_t marker, int32_t audience)
{
    if (audience == HelpForWindows) {
        return marker == NoMarker || marker == WindowsMarker || marker == MouseMarker;
    }
    return marker != WindowsMarker;
}

int32_t MarkerPointer(int32_t marker, int32_t audience)
{
    if (audience == HelpForWindows) {
        return HelpAnyPointer;
    }
    return marker == TouchMarker ? HelpTouchPointer : marker == MouseMarker ? HelpMousePointer : HelpAnyPointer;
}

// The block being gathered. The kind and text count only while open is set; marker is that of the
// last line shown to this audience, and document belongs to the caller.
struct ParseState {
    HelpDocument* document;
    int32_t kind;
    std::string text;
    int32_t open;
    int32_t marker;
    int32_t audience;
};

// With no block open this adds nothing, so it can be called at every possible boundary. Spans are
// split here, on the joined text, so bold may run over a line break. The pointer comes from the
// state's marker, which must still be the block's own.
void CloseBlock(ParseState* state)
{
    if (state->open && !state->document->topics.empty()) {
        state->document->topics.back().blocks.push_back(
            HelpBlock{state->kind, SplitSpans(state->text), MarkerPointer(state->marker, state->audience)});
    }
    state->open = 0;
    state->text.clear();
}

void OpenBlock(ParseState* state, int32_t kind, const std::string& text)
{
    CloseBlock(state);
    state->kind = kind;
    state->text = text;
    state->open = 1;
}

// Returns the parser's failure code, so a caller can report and leave in one statement.
int32_t Fail(std::string* error, int32_t lineNumber, const char* message)
{
    *error = "line " + std::to_string(lineNumber) + ": " + message;
    return 1;
}

}  // namespace

int32_t ParseHelpSource(const std::string& source, int32_t audience, HelpDocument* document, std::string* error)
{
    *document = HelpDocument{};
    ParseState state{document, HelpParagraph, {}, 0, NoMarker, audience};
    size_t start = 0;
    int32_t lineNumber = 0;
    // A source that ends in a newline yields one last empty line, which just closes the open
    // block. An empty source also gets one pass.
    while (start <= source.size()) {
        size_t end = source.find('\n', start);
        if (end == std::string::npos) {
            end = source.size();
        }
        std::string raw = source.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        std::string line = Trim(raw);
        int32_t marker = TakeMarker(&line);
        if (marker != NoMarker) {
            line = Trim(line);
            // A directive belongs to every audience; a marker alone would leave an empty line.
            if (line.empty() || line[0] == '@') {
                return Fail(error, lineNumber, "a marker needs text after it");
            }
        }
        // Skipping comes before the marker comparison, so a hidden line does not end the open
        // block: two plain lines with a hidden one between them still join into one paragraph.
        if (!MarkerShown(marker, audience)) {
            if (end == source.size()) {
                break;
            }
            continue;
        }
        if (marker != state.marker) {
            // Close first, then store the new marker, or the finished block would get the pointer
            // of the line after it. A continuation line therefore has to repeat its block's
            // marker.
            CloseBlock(&state);
            state.marker = marker;
        }

        if (line.empty()) {
            CloseBlock(&state);
        } else if (line.rfind("@title ", 0) == 0) {
            CloseBlock(&state);
            document->title = Trim(line.substr(7));
        } else if (line.rfind("@topic ", 0) == 0) {
            CloseBlock(&state);
            std::string rest = Trim(line.substr(7));
            char* after = nullptr;
            // For "12 intro Getting started" the number is 12 and after points at the rest, which
            // splits at its first space into the name "intro" and the title "Getting started". If
            // no digits were read, after still equals the start.
            unsigned long number = std::strtoul(rest.c_str(), &after, 10);
            if (after == rest.c_str()) {
                return Fail(error, lineNumber, "@topic needs a context number");
            }
            rest = Trim(std::string(after));
            size_t space = rest.find(' ');
            if (space == std::string::npos) {
                return Fail(error, lineNumber, "@topic needs a context name and a title");
            }
            document->topics.push_back(
                HelpTopic{static_cast<uint32_t>(number), rest.substr(0, space), Trim(rest.substr(space + 1)), {}});
        } else if (line[0] == '@') {
            // The line is already trimmed, so a bare "@title" or "@topic" lacks the space the
            // tests above look for and also ends here.
            return Fail(error, lineNumber, "unknown directive");
        } else if (document->topics.empty()) {
            return Fail(error, lineNumber, "text before the first @topic");
        } else if (line.rfind("## ", 0) == 0) {
            OpenBlock(&state, HelpHeading, Trim(line.substr(3)));
            // A heading is one line long; closing it at once makes the next text line start a
            // paragraph.
            CloseBlock(&state);
        } else if (line.rfind("- ", 0) == 0) {
            OpenBlock(&state, HelpListItem, Trim(line.substr(2)));
        } else if (state.open) {
            // Continues a paragraph or a list item alike: "- one" followed by "two" gives the item
            // "one two".
            state.text += " " + line;
        } else {
            OpenBlock(&state, HelpParagraph, line);
        }
        if (end == source.size()) {
            break;
        }
    }
    // The last block may have no empty line or directive after it to close it.
    CloseBlock(&state);
    if (document->topics.empty()) {
        return Fail(error, lineNumber, "no @topic in the source");
    }
    return 0;
}

// layout_text.cpp: parsing and writing the layout text of the skin tool.
#include "tools/skintool/layout_text.h"

#include <cctype>

// Translates the layout numbers to text and back. The position of a name in this table is also its
// index in the layout array, so both directions depend on its order. ParseLayoutText cuts each
// line down to a name and a value, finds the index through FieldIndex and records it as seen,
// which is how repeated and missing names are noticed. FormatLayoutText writes the table in order
// under a heading that the parser skips as a comment.
const char* const LayoutFieldNames[SkinLayoutFieldCount] = {
    "tileSize",   "cellPitch",   "boardX",        "boardY",        "scoreDigitGap", "scoreX",      "scoreY",
    "bestScoreX", "bestScoreY",  "clockDigitGap", "clockGroupGap", "clockX",        "clockY",      "gameTypeX",
    "gameTypeY",  "previewX[0]", "previewY[0]",   "previewX[1]",   "previewY[1]",   "previewX[2]", "previewY[2]",
};

namespace {

// Also removes the carriage return of Windows line ends. The cast is needed because std::isspace
// is undefined for negative char values.
std::string Trimmed(const std::string& s)
{
    size_t begin = 0;
    size_t end = s.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(s[begin]))) {
        ++begin;
    }
    while (end > begin && std::isspace(static_cast<unsigned char>(s[end - 1]))) {
        --end;
    }
    return s.substr(begin, end - begin);
}

int32_t FieldIndex(const std::string& name)
{
    for (int32_t i = 0; i < SkinLayoutFieldCount; ++i) {
        if (name == LayoutFieldNames[i]) {
            return i;
        }
    }
    return -1;
}

}  // namespace

// Numbers are stored as their lines are read, so after a failure the array may hold a mix of old
// and new values.
int32_t ParseLayoutText(const std::string& text, int32_t layout[SkinLayoutFieldCount], std::string* error)
{
    int32_t seen[SkinLayoutFieldCount] = {};
    size_t start = 0;
    int32_t lineNumber = 0;
    // With <=, text that ends in a newline yields one last empty line, which is skipped; start
    // then passes the size and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        ++lineNumber;
        std::string line = text.substr(start, end - start);
        start = end + 1;
        size_t hash = line.find('#');
        if (hash != std::string::npos) {
            line.erase(hash);
        }
        line = Trimmed(line);
        if (line.empty()) {
            continue;
        }
        std::string where = "layout line " + std::to_string(lineNumber) + ": ";
        size_t space = 0;
        while (space < line.size() && !std::isspace(static_cast<unsigned char>(line[space]))) {
            ++space;
        }
        std::string name = line.substr(0, space);
        std::string value = Trimmed(line.substr(space));
        int32_t index = FieldIndex(name);
        if (index < 0) {
            *error = where + "unknown name \"" + name + "\"";
            return 1;
        }
        if (seen[index]) {
            *error = where + name + " is given twice";
            return 1;
        }
        // Five digits at most keeps std::stoi from overflowing; 99999 gets through here and is
        // refused by the range test below. Signs and inner spaces fail the digit test.
        if (value.empty() || value.size() > 5 || value.find_first_not_of("0123456789") != std::string::npos) {
            *error = where + name + " needs a whole number from 0 to 65535, not \"" + value + "\"";
            return 1;
        }
        int32_t number = std::stoi(value);
        if (number > SkinMaxLayoutValue) {
            *error = where + name + " needs a whole number from 0 to 65535, not \"" + value + "\"";
            return 1;
        }
        seen[index] = 1;
        layout[index] = number;
    }
    // Gathers all the missing names, so one run reports them together.
    std::string missing;
    for (int32_t i = 0; i < SkinLayoutFieldCount; ++i) {
        if (!seen[i]) {
            missing += missing.empty() ? "" : ", ";
            missing += LayoutFieldNames[i];
        }
    }
    if (!missing.empty()) {
        *error = "layout: missing " + missing;
        return 1;
    }
    return 0;
}

std::string FormatLayoutText(const int32_t layout[SkinLayoutFieldCount])
{
    std::string text = "# Orvanta skin layout: pixels in the background picture; name value per line.\n";
    for (int32_t i = 0; i < SkinLayoutFieldCount; ++i) {
        text += LayoutFieldNames[i];
        text += ' ';
        text += std::to_string(layout[i]);
        text += '\n';
    }
    return text;
}

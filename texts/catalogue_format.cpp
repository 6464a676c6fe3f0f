// catalogue_format.cpp: the catalogue files' lines, comments, escapes, plural forms and places.
#include "texts/catalogue_format.h"

#include <algorithm>

namespace {

// Turns a catalogue file's bytes into entries and faults, and derives place names and full keys
// from the results. ParseCatalogue takes one line at a time through its name, optional category,
// separator and escapes; the first step that fails records a fault and drops the line. A plural
// comment sets the place for the plural entries after it, until another such comment or a blank
// line.
bool IsNameChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_'; }

// Undoes \n \t \\ \s; false for any other escape.
bool Unescaped(const std::string& raw, std::string* text)
{
    text->clear();
    for (size_t i = 0; i < raw.size(); i++) {
        if (raw[i] != '\\') {
            *text += raw[i];
            continue;
        }
        // Steps over the backslash to the escape's letter; a backslash that ends the text has none
        // and fails.
        if (++i == raw.size()) return false;
        switch (raw[i]) {
        case 'n': *text += '\n'; break;
        case 't': *text += '\t'; break;
        case '\\': *text += '\\'; break;
        case 's': *text += ' '; break;
        default: return false;
        }
    }
    return true;
}

// "# plural: {points}" names the place of the next plural entries; "" when the comment says nothing of it.
std::string PluralPlaceOf(const std::string& comment)
{
    const std::string mark = "plural: {";
    size_t at = comment.find(mark);
    if (at == std::string::npos) return "";
    at += mark.size();
    size_t end = comment.find('}', at);
    return end == std::string::npos ? "" : comment.substr(at, end - at);
}

}  // namespace

Catalogue ParseCatalogue(const char* bytes, size_t size)
{
    Catalogue catalogue;
    std::string pluralPlace = "count";
    size_t at = 0;
    int32_t lineNumber = 0;
    // A byte order mark at the start is no part of the first line.
    if (size >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF && static_cast<unsigned char>(bytes[1]) == 0xBB &&
        static_cast<unsigned char>(bytes[2]) == 0xBF)
        at = 3;
    while (at < size) {
        size_t end = at;
        while (end < size && bytes[end] != '\n') end++;
        std::string line(bytes + at, end - at);
        // Steps past the newline. A last line without one leaves this beyond size, which ends the
        // loop.
        at = end + 1;
        lineNumber++;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) {
            // A blank line ends the reach of a plural comment.
            pluralPlace = "count";
            continue;
        }
        if (line[0] == '#') {
            std::string place = PluralPlaceOf(line);
            if (!place.empty()) pluralPlace = place;
            continue;
        }
        size_t nameEnd = 0;
        while (nameEnd < line.size() && IsNameChar(line[nameEnd])) nameEnd++;
        CatalogueEntry entry;
        entry.line = lineNumber;
        entry.name = line.substr(0, nameEnd);
        size_t rest = nameEnd;
        if (rest < line.size() && line[rest] == '[') {
            size_t close = line.find(']', rest);
            if (close != std::string::npos) {
                // For "hints.taken[one]" rest is 11 and close is 15, so the name starts at 12 and
                // is 3 long.
                entry.category = PluralCategoryNamed(line.data() + rest + 1, static_cast<int32_t>(close - rest - 1));
                rest = close + 1;
            }
            // PluralCount marks a plain entry elsewhere, so a bracketed name that yields it must
            // stop here.
            if (close == std::string::npos || entry.category == PluralCount) {
                catalogue.faults.push_back({lineNumber, "an unknown plural category"});
                continue;
            }
            entry.pluralPlace = pluralPlace;
        }
        // Just one space on each side of "=" belongs to the separator; further spaces are part of
        // the text, which may be empty.
        if (entry.name.empty() || line.compare(rest, 3, " = ") != 0) {
            catalogue.faults.push_back({lineNumber, "not \"name = text\""});
            continue;
        }
        if (!Unescaped(line.substr(rest + 3), &entry.text)) {
            catalogue.faults.push_back({lineNumber, "an unknown escape"});
            continue;
        }
        catalogue.entries.push_back(entry);
    }
    return catalogue;
}

std::vector<std::string> PlacesOf(const std::string& text)
{
    std::vector<std::string> places;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] != '{') continue;
        // Skipping both braces keeps "{{count}}" from yielding a place.
        if (i + 1 < text.size() && text[i + 1] == '{') {
            i++;
            continue;
        }
        size_t close = text.find('}', i);
        if (close == std::string::npos) break;
        places.push_back(text.substr(i + 1, close - i - 1));
        i = close;
    }
    // unique drops only neighbours that are equal, so the sort must come first: b, a, b becomes a,
    // b.
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    return places;
}

std::string EntryKey(const CatalogueEntry& entry)
{
    // PluralCount has no name in the table, so it must be ruled out before indexing.
    if (entry.category == PluralCount) return entry.name;
    return entry.name + "[" + PluralCategoryNames[entry.category] + "]";
}

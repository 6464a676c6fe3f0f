// catalogue_format.h: a catalogue file of texts (texts/catalogue/<tag>.txt) read from a buffer into entries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "texts/plural_rules.h"

// One "name = text" or "name[category] = text" line, its escapes undone.
struct CatalogueEntry {
    std::string name;  // without the category
    PluralCategory category = PluralCount;  // PluralCount: not a plural form
    std::string pluralPlace = "count";  // the place whose number picks the form ("# plural: {points}")
    std::string text;
    int32_t line = 0;
};

// A line that is neither a comment, blank, nor an entry.
struct CatalogueFault {
    int32_t line = 0;
    std::string why;
};

struct Catalogue {
    std::vector<CatalogueEntry> entries;
    std::vector<CatalogueFault> faults;
};

// Reads a whole file's bytes; never reads outside [bytes, bytes + size). A faulty line is skipped and told.
Catalogue ParseCatalogue(const char* bytes, size_t size);
// The places of a text ("{count} hints" -> "count"), sorted, each once; "{{" and "}}" are no places.
std::vector<std::string> PlacesOf(const std::string& text);
// The entry's full name as the files write it: "hints.taken[one]" or "menu.file".
std::string EntryKey(const CatalogueEntry& entry);

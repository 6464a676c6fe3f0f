// text_catalogue.h: the texts a player reads, looked up by name in the current language (English when it
// lacks one), plural forms by the language's rules, and templates filled at their named places.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "texts/plural_rules.h"

// One named place of a template and what fills it: {"cell", "A1"}.
struct TextPlace {
    const char* name;
    std::string value;
};

// A catalogue file as the build embeds it (catalogue_sources.cpp, written from texts/catalogue/).
struct CatalogueSource {
    int32_t language;
    const char* bytes;
    size_t size;
};
extern const CatalogueSource CatalogueSources[];
extern const int32_t CatalogueSourceCount;

// The language texts come in; English until a front end chooses. A language without a catalogue stays
// English. Returns the language now in force.
int32_t SetTextLanguage(int32_t language);
int32_t TextLanguageNow();
// Whether the build holds a catalogue of the language.
bool HasTextLanguage(int32_t language);
// The language a tag names ("ru", "ru-RU", "ru_RU.UTF-8", "pt", "zh-CN", "zh-Hans"), or -1.
int32_t LanguageOfTag(const char* tag);
// A language's own name for itself ("Deutsch"), as its catalogue gives it.
std::string LanguageOwnName(int32_t language);

// The text of a name; the name itself when no catalogue has it (a fault the build's check refuses).
std::string TextOf(const char* name);
// The form of a plural entry that a number takes ("hints.taken", 2 -> "{count} hints taken").
std::string PluralOf(const char* name, int64_t number);
// A template with its places filled; "{{" and "}}" become braces; a place without a value stays as written.
std::string FillText(const std::string& text, std::initializer_list<TextPlace> places);
std::string TextFilled(const char* name, std::initializer_list<TextPlace> places);
// A plural entry picked by `number` and filled; {count} is filled with the number unless places fill it.
std::string PluralFilled(const char* name, int64_t number, std::initializer_list<TextPlace> places = {});

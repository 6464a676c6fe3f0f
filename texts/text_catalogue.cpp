// text_catalogue.cpp: the catalogues embedded by the build, read once, and the look-ups and templates.
#include "texts/text_catalogue.h"

#include <map>

#include "texts/catalogue_format.h"

namespace {

// The process-wide record of the texts: each language's entries by their full key, and the language in
// force. Read from the embedded files at the first look-up.
struct TextCatalogue {
    bool read = false;
    // Set for each language that has a source, even if its parsing gave no entries.
    bool present[LanguageCount] = {};
    std::map<std::string, std::string> texts[LanguageCount];
    int32_t language = LangEn;
};
TextCatalogue textCatalogue;

// The look-ups reach the record through this function, so the first of them parses the embedded
// files and later ones reuse the result.
TextCatalogue& Catalogues()
{
    if (!textCatalogue.read) {
        textCatalogue.read = true;
        for (int32_t i = 0; i < CatalogueSourceCount; i++) {
            const CatalogueSource& source = CatalogueSources[i];
            // The language is used as an array index below, so a source with a number out of range
            // is passed over.
            if (source.language < 0 || source.language >= LanguageCount) continue;
            Catalogue parsed = ParseCatalogue(source.bytes, source.size);
            textCatalogue.present[source.language] = true;
            // Parse faults are not reported here, and of two entries with the same key the later
            // one wins.
            for (const CatalogueEntry& entry : parsed.entries)
                textCatalogue.texts[source.language][EntryKey(entry)] = entry.text;
        }
    }
    return textCatalogue;
}

// The pointer leads into the map, which is not changed after the first read, so it stays valid.
// Null means this language lacks the key; the fall-back to English is left to the callers.
const std::string* Find(int32_t language, const std::string& key)
{
    const auto& texts = Catalogues().texts[language];
    auto found = texts.find(key);
    return found == texts.end() ? nullptr : &found->second;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

int32_t SetTextLanguage(int32_t language)
{
    TextCatalogue& catalogue = Catalogues();
    // The range checks must come before present is indexed. English is the result for a refused
    // language, whether or not it has a catalogue itself.
    catalogue.language = language >= 0 && language < LanguageCount && catalogue.present[language] ? language : LangEn;
    return catalogue.language;
}

int32_t TextLanguageNow() { return Catalogues().language; }

bool HasTextLanguage(int32_t language)
{
    return language >= 0 && language < LanguageCount && Catalogues().present[language];
}

int32_t LanguageOfTag(const char* tag)
{
    if (tag == nullptr) return -1;
    // The primary subtag, lower case, up to "-", "_", "." or "@".
    std::string primary;
    std::string rest;
    const char* at = tag;
    for (; *at != '\0' && *at != '-' && *at != '_' && *at != '.' && *at != '@'; at++) primary += Lower(*at);
    for (; *at != '\0'; at++) rest += Lower(*at);
    // The table holds "pt-BR" and "zh-Hans", which a primary subtag alone cannot equal, so these
    // two are matched by hand. "pt-PT" therefore gives LangPtBr as well.
    if (primary == "pt") return LangPtBr;
    if (primary == "zh") return LangZhHans;
    for (int32_t i = 0; i < LanguageCount; i++) {
        // "ru_RU.UTF-8" has been cut to "ru" by now and matches the second tag.
        if (primary == LanguageTags[i]) return i;
    }
    return -1;
}

std::string LanguageOwnName(int32_t language)
{
    if (language < 0 || language >= LanguageCount) return "";
    const std::string* name = Find(language, "language.name");
    // Without a name entry the tag itself is shown, not the English catalogue's name.
    return name ? *name : LanguageTags[language];
}

std::string TextOf(const char* name)
{
    const std::string key = name;
    const std::string* text = Find(TextLanguageNow(), key);
    if (text == nullptr) text = Find(LangEn, key);
    return text ? *text : key;
}

std::string PluralOf(const char* name, int64_t number)
{
    const std::string base = name;
    const int32_t language = TextLanguageNow();
    // The category is worked out afresh for English, as the rules differ: 21 is one in Russian but
    // other in English.
    for (int32_t lang : {language, static_cast<int32_t>(LangEn)}) {
        const PluralCategory category = PluralCategoryOf(lang, number);
        const std::string* text = Find(lang, base + "[" + PluralCategoryNames[category] + "]");
        // The general form of the same language is tried before turning to English.
        if (text == nullptr) text = Find(lang, base + "[other]");
        if (text) return *text;
    }
    return base;
}

namespace {

// One pass over the template: a value is never read again as a template. `count` fills {count} when the
// places do not.
std::string Filled(const std::string& text, std::initializer_list<TextPlace> places, const std::string* count)
{
    std::string out;
    for (size_t i = 0; i < text.size(); i++) {
        const char c = text[i];
        // A doubled brace gives one literal brace, so "{{count}}" comes out as "{count}" and is
        // not filled.
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out += c;
            i++;
            continue;
        }
        size_t close = c == '{' ? text.find('}', i) : std::string::npos;
        // A single "}" and a "{" that is never closed are kept as plain text.
        if (close == std::string::npos) {
            out += c;
            continue;
        }
        const std::string place = text.substr(i + 1, close - i - 1);
        const TextPlace* filling = nullptr;
        // The search runs to the end, so the last place given under a name wins.
        for (const TextPlace& candidate : places) {
            if (place == candidate.name) filling = &candidate;
        }
        if (filling)
            out += filling->value;
        else if (count && place == "count")
            out += *count;
        else
            out += text.substr(i, close - i + 1);
        // Goes on after the closing brace of the template, so braces inside an inserted value are
        // not looked at.
        i = close;
    }
    return out;
}

}  // namespace

std::string FillText(const std::string& text, std::initializer_list<TextPlace> places)
{
    return Filled(text, places, nullptr);
}

std::string TextFilled(const char* name, std::initializer_list<TextPlace> places)
{
    return FillText(TextOf(name), places);
}

std::string PluralFilled(const char* name, int64_t number, std::initializer_list<TextPlace> places)
{
    const std::string count = std::to_string(number);
    // The number both picks the form and fills it: 2 with "{count} hints taken" gives "2 hints
    // taken".
    return Filled(PluralOf(name, number), places, &count);
}

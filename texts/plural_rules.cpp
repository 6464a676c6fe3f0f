// plural_rules.cpp: the CLDR cardinal rules of the catalogue's languages, for whole numbers.
#include "texts/plural_rules.h"

#include <cstring>

// Picks the plural category of a whole number and lists the categories a language's entries need.
// The name and tag tables are indexed by PluralCategory and TextLanguage, so their order must
// follow those enums. A change to a rule in PluralCategoryOf needs the same language checked in
// PluralCategoriesOf, whose bits must cover its results.
const char* const PluralCategoryNames[PluralCount] = {"zero", "one", "two", "few", "many", "other"};
const char* const LanguageTags[LanguageCount] = {"en", "ru", "de", "fr", "es", "pt-BR", "zh-Hans", "vi"};

namespace {

constexpr uint32_t Bit(PluralCategory category) { return 1u << category; }

// French and Portuguese: "many" for a whole million and its multiples (1000000, 2000000, ...).
bool IsWholeMillions(uint64_t n) { return n != 0 && n % 1000000 == 0; }

}  // namespace

PluralCategory PluralCategoryOf(int32_t language, int64_t number)
{
    // The rules read the absolute value's integer digits.
    const uint64_t n = number < 0 ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
    switch (language) {
    case LangRu: {
        const uint64_t last = n % 10;
        const uint64_t lastTwo = n % 100;
        // The last two digits set the teens apart: 21 is one and 22 is few, but 11 and 12 are
        // many.
        if (last == 1 && lastTwo != 11) return PluralOne;
        if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return PluralFew;
        return PluralMany;
    }
    case LangFr:
    case LangPtBr:
        if (n <= 1) return PluralOne;
        return IsWholeMillions(n) ? PluralMany : PluralOther;
    case LangZhHans:
    case LangVi: return PluralOther;
    default:  // en, de, es
        return n == 1 ? PluralOne : PluralOther;
    }
}

uint32_t PluralCategoriesOf(int32_t language)
{
    switch (language) {
    // Other is required too, though the Russian rule above does not return it; PluralOf falls back
    // on that form.
    case LangRu: return Bit(PluralOne) | Bit(PluralFew) | Bit(PluralMany) | Bit(PluralOther);
    case LangFr:
    case LangPtBr: return Bit(PluralOne) | Bit(PluralMany) | Bit(PluralOther);
    case LangZhHans:
    case LangVi: return Bit(PluralOther);
    default: return Bit(PluralOne) | Bit(PluralOther);
    }
}

PluralCategory PluralCategoryNamed(const char* name, int32_t length)
{
    for (int32_t i = 0; i < PluralCount; i++) {
        const char* candidate = PluralCategoryNames[i];
        // The length is compared first, so the name needs no terminating zero and memcmp stays
        // within both strings.
        if (static_cast<int32_t>(std::strlen(candidate)) == length && std::memcmp(candidate, name, length) == 0)
            return static_cast<PluralCategory>(i);
    }
    return PluralCount;
}

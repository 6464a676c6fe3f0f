// plural_rules_test.cpp: each language's CLDR cardinal category for the numbers where the rules differ.
#include <gtest/gtest.h>

#include <string>

#include "texts/plural_rules.h"

namespace {

constexpr int64_t Numbers[] = {0, 1, 2, 5, 11, 21, 22, 25, 101, 1000000};

TEST(PluralRules, EachLanguageTakesItsCategoryForEachNumber)
{
    // Per language, each number's category in the order of Numbers, one letter each:
    // z zero, o one, w two, f few, m many, t other.
    const struct {
        int32_t language;
        const char* categories;
    } cases[] = {
        {LangEn, "totttttttt"}, {LangDe, "totttttttt"},   {LangEs, "totttttttt"},     {LangRu, "mofmmofmom"},
        {LangFr, "ootttttttm"}, {LangPtBr, "ootttttttm"}, {LangZhHans, "tttttttttt"}, {LangVi, "tttttttttt"},
    };
    for (const auto& c : cases) {
        std::string got;
        for (int64_t number : Numbers) got += "zowfmt"[PluralCategoryOf(c.language, number)];
        EXPECT_EQ(got, c.categories) << LanguageTags[c.language];
    }
}

TEST(PluralRules, EachLanguageNamesTheCategoriesItsEntriesGive)
{
    const struct {
        int32_t language;
        uint32_t categories;
    } cases[] = {
        {LangEn, 1u << PluralOne | 1u << PluralOther},
        {LangRu, 1u << PluralOne | 1u << PluralFew | 1u << PluralMany | 1u << PluralOther},
        {LangFr, 1u << PluralOne | 1u << PluralMany | 1u << PluralOther},
        {LangPtBr, 1u << PluralOne | 1u << PluralMany | 1u << PluralOther},
        {LangZhHans, 1u << PluralOther},
        {LangVi, 1u << PluralOther},
    };
    for (const auto& c : cases) EXPECT_EQ(PluralCategoriesOf(c.language), c.categories) << LanguageTags[c.language];
}

}  // namespace

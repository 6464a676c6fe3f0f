// text_catalogue_test.cpp: the catalogue files' reader, the places, the templates and the look-ups with
// their fall-back to English.
#include <gtest/gtest.h>

#include <string>

#include "texts/catalogue_format.h"
#include "texts/text_catalogue.h"

namespace {

// Feeds catalogue text through the reader, then checks what stands beside it: place names,
// template filling, plural look-ups and language tags. Parse hands a string to ParseCatalogue, and
// the format tests compare the entries and faults that come back. The look-ups take no language
// argument but read the one SetTextLanguage put in force, so that call comes first.
Catalogue Parse(const std::string& text) { return ParseCatalogue(text.data(), text.size()); }

TEST(CatalogueFormat, ReadsEntriesEscapesAndPluralForms)
{
    const Catalogue catalogue =
        Parse("\xEF\xBB\xBF# head\r\n\nmenu.file = &File\r\n"
              "a.b = \\sx\\ty\\\\z\\n\n"
              "# plural: {points}\nscore.won[one] = {points} point\nscore.won[many] = {points}\n"
              "\nhints[other] = {count} hints");
    ASSERT_EQ(catalogue.faults.size(), 0u);
    ASSERT_EQ(catalogue.entries.size(), 5u);
    EXPECT_EQ(catalogue.entries[0].name, "menu.file");
    EXPECT_EQ(catalogue.entries[0].text, "&File");
    EXPECT_EQ(catalogue.entries[0].line, 3);
    EXPECT_EQ(catalogue.entries[1].text, " x\ty\\z\n");
    EXPECT_EQ(EntryKey(catalogue.entries[2]), "score.won[one]");
    EXPECT_EQ(catalogue.entries[2].pluralPlace, "points");
    EXPECT_EQ(catalogue.entries[3].category, PluralMany);
    // A blank line ends what a "# plural:" comment says.
    EXPECT_EQ(catalogue.entries[4].pluralPlace, "count");
    EXPECT_EQ(catalogue.entries[4].text, "{count} hints");
}

TEST(CatalogueFormat, TellsEachFaultyLineAndReadsOn)
{
    const struct {
        const char* line;
        const char* why;
    } cases[] = {
        {"Menu.file = File", "not \"name = text\""},
        {"menu.file=File", "not \"name = text\""},
        {"= File", "not \"name = text\""},
        {"hints[several] = x", "an unknown plural category"},
        {"hints[one = x", "an unknown plural category"},
        {"a.b = x\\q", "an unknown escape"},
        {"a.b = x\\", "an unknown escape"},
    };
    for (const auto& c : cases) {
        // The faulty line stands between two good ones, so two entries show that it gives none
        // itself and that reading goes on after it.
        const Catalogue catalogue = Parse(std::string("ok.one = 1\n") + c.line + "\nok.two = 2\n");
        ASSERT_EQ(catalogue.faults.size(), 1u) << c.line;
        EXPECT_EQ(catalogue.faults[0].line, 2) << c.line;
        EXPECT_EQ(catalogue.faults[0].why, c.why) << c.line;
        EXPECT_EQ(catalogue.entries.size(), 2u) << c.line;
    }
}

TEST(CatalogueFormat, PlacesAreEachNamedOnceAndBracesDoubledAreNone)
{
    // The names come back sorted, not in order of appearance: {b} stands first in the text, yet
    // the result is a, b.
    EXPECT_EQ(PlacesOf("{b} and {a}, {{literal}} {b}"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(PlacesOf("no places {").empty());
}

TEST(TextCatalogue, FillsNamedPlacesOnceAndKeepsTheUnfilled)
{
    const struct {
        const char* text;
        const char* filled;
    } cases[] = {
        {"{ball} moved to {cell}.", "Red ball moved to A1."},
        {"{cell}{{x}}", "A1{x}"},
        {"{unknown} at {cell}", "{unknown} at A1"},
        {"open {", "open {"},
        // A value is never read again as a template.
        {"{ball}", "Red ball"},
    };
    for (const auto& c : cases) EXPECT_EQ(FillText(c.text, {{"ball", "Red ball"}, {"cell", "A1"}}), c.filled) << c.text;
    // The value of file looks like a place, and cell has a value too, yet {cell} stays as it is.
    EXPECT_EQ(FillText("{file}", {{"file", "{cell}"}, {"cell", "A1"}}), "{cell}");
}

TEST(TextCatalogue, LooksUpByNameInTheLanguageElseEnglish)
{
    SetTextLanguage(LangEn);
    EXPECT_EQ(TextOf("menu.file"), "&File");
    EXPECT_EQ(PluralFilled("turn.points", 1), "1 point");
    EXPECT_EQ(PluralFilled("turn.points", 21), "21 points");
    // The number 1234 picks the plural form, while the count passed in replaces the digits shown.
    EXPECT_EQ(PluralFilled("share.points", 1234, {{"count", "1,234"}}), "1,234 points");
    EXPECT_EQ(TextOf("no.such.text"), "no.such.text");
    // A language the build has no catalogue of stays English; one it has is the one in force.
    for (int32_t language = 0; language < LanguageCount; language++) {
        EXPECT_EQ(SetTextLanguage(language), HasTextLanguage(language) ? language : LangEn);
        if (HasTextLanguage(language)) {
            EXPECT_FALSE(LanguageOwnName(language).empty());
        }
        EXPECT_EQ(TextOf("no.such.text"), "no.such.text");
    }
    // The language set here outlasts the test, so English is put back for whatever runs next.
    SetTextLanguage(LangEn);
}

TEST(TextCatalogue, ATagNamesItsLanguageWhateverItsForm)
{
    // Region, encoding and letter case do not matter, and either - or _ may follow the language. A
    // tag that names no known language gives -1, as do an empty one and null.
    const struct {
        const char* tag;
        int32_t language;
    } cases[] = {
        {"en", LangEn},
        {"en-GB", LangEn},
        {"ru_RU.UTF-8", LangRu},
        {"DE-at", LangDe},
        {"fr_CA", LangFr},
        {"es-419", LangEs},
        {"pt", LangPtBr},
        {"pt-PT", LangPtBr},
        {"zh-CN", LangZhHans},
        {"zh_CN.UTF-8", LangZhHans},
        {"zh-Hans", LangZhHans},
        {"vi-VN", LangVi},
        {"C", -1},
        {"", -1},
        {"xx", -1},
        {nullptr, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageOfTag(c.tag), c.language) << (c.tag ? c.tag : "null");
}

}  // namespace

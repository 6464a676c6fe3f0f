// language_choice_test.cpp: the texts' language from the settings' choice or the system's, a hostile
// choice falling back to the system, and Options -> Language's list stored and read back.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/game_state.h"
#include "game/language_choice.h"
#include "texts/text_catalogue.h"

namespace {

// The language a tag is expected to bring: its own when the build holds it, else English.
int32_t Held(int32_t language) { return HasTextLanguage(language) ? language : LangEn; }

void Choose(const char* tag)
{
    std::memset(settings.language, 0, sizeof settings.language);
    std::memcpy(settings.language, tag, std::strlen(tag) < LanguageTagSize ? std::strlen(tag) : LanguageTagSize);
}

TEST(LanguageChoice, TheChoiceElseTheSystemsLanguageElseEnglish)
{
    const struct {
        const char* chosen;
        const char* system;
        int32_t language;
    } cases[] = {
        {"", "ru-RU", Held(LangRu)},
        {"de", "ru-RU", Held(LangDe)},
        {"pt-BR", "", Held(LangPtBr)},
        {"xx", "fr_FR", Held(LangFr)},
        {"\xFF\x01", "", LangEn},
        {"", "ja-JP", LangEn},
        // Twelve bytes and no NUL: read as far as the field goes, never beyond.
        {"zh-Hans-CN-x", "vi", Held(LangZhHans)},
    };
    for (const auto& c : cases) {
        Choose(c.chosen);
        EXPECT_EQ(ApplyLanguage(c.system), c.language) << c.chosen << " / " << c.system;
        EXPECT_EQ(TextLanguageNow(), c.language);
    }
    Choose("");
    ApplyLanguage("en");
}

TEST(LanguageChoice, EachChoiceIsStoredAndReadBack)
{
    Choose("");
    ApplyLanguage("en");
    EXPECT_EQ(LanguageChoiceName(0), "As the system");
    for (int32_t choice = 1; choice < LanguageChoiceCount(); choice++) {
        // Choice 1 is English, the language already in force: nothing changes.
        EXPECT_EQ(StoreLanguageChoice(choice), choice == 1 ? 0 : 1) << choice;
        EXPECT_EQ(LanguageChoiceOfSettings(), choice);
        EXPECT_STREQ(settings.language, LanguageTags[TextLanguageNow()]);
        EXPECT_FALSE(LanguageChoiceName(choice).empty());
        // "As the system" (English here) changes it back, and keeps no tag.
        EXPECT_EQ(StoreLanguageChoice(0), choice == 1 ? 0 : 1) << choice;
        EXPECT_STREQ(settings.language, "");
    }
}

}  // namespace

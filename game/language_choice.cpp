// language_choice.cpp: the settings' language choice, the system's language behind it, and the dialog's list.
#include "game/language_choice.h"

#include <cstring>

#include "engine/game_state.h"
#include "texts/text_catalogue.h"

namespace {

// The system's tag as the front end last gave it; owned here.
struct LanguageChoice {
    // Empty until a front end passes a tag; each later tag that is not null replaces it.
    char systemTag[LanguageTagSize] = "";
};
LanguageChoice languageChoice;

// The language of choice `choice` (1..): the n-th language the build holds.
int32_t LanguageOfChoice(int32_t choice)
{
    int32_t seen = 0;
    for (int32_t language = 0; language < LanguageCount; language++) {
        // The test for a held language comes first, so languages the build lacks are not counted:
        // with only 0 and 2 held, choice 2 gives language 2.
        if (HasTextLanguage(language) && ++seen == choice) return language;
    }
    // Choice 0 and any choice past the last held language end here; StoreLanguageChoice reads the
    // -1 as no tag to store.
    return -1;
}

}  // namespace

int32_t ApplyLanguage(const char* systemTag)
{
    // Null keeps the tag given earlier, which lets StoreLanguageChoice apply a new choice without
    // knowing the system's tag.
    if (systemTag != nullptr) {
        std::strncpy(languageChoice.systemTag, systemTag, LanguageTagSize - 1);
        // strncpy writes no terminator when the tag fills the space, so the last byte is set by
        // hand.
        languageChoice.systemTag[LanguageTagSize - 1] = 0;
    }
    char chosen[LanguageTagSize];
    std::memcpy(chosen, settings.language, LanguageTagSize);
    // The settings' bytes may fill the field without a terminator, so the tag is ended in a copy
    // and the settings stay as they are.
    chosen[LanguageTagSize - 1] = 0;
    int32_t language = LanguageOfTag(chosen);
    if (!HasTextLanguage(language)) language = LanguageOfTag(languageChoice.systemTag);
    return SetTextLanguage(language);
}

int32_t LanguageChoiceCount()
{
    int32_t count = 1;
    for (int32_t language = 0; language < LanguageCount; language++) count += HasTextLanguage(language) ? 1 : 0;
    return count;
}

std::string LanguageChoiceName(int32_t choice)
{
    if (choice == 0) return TextOf("options.language.system");
    return LanguageOwnName(LanguageOfChoice(choice));
}

int32_t LanguageChoiceOfSettings()
{
    char chosen[LanguageTagSize];
    std::memcpy(chosen, settings.language, LanguageTagSize);
    chosen[LanguageTagSize - 1] = 0;
    const int32_t language = LanguageOfTag(chosen);
    // A stored tag whose language the build lacks matches no choice and falls through to 0.
    for (int32_t choice = 1; choice < LanguageChoiceCount(); choice++) {
        if (LanguageOfChoice(choice) == language) return choice;
    }
    return 0;
}

int32_t StoreLanguageChoice(int32_t choice)
{
    // Read before the settings change, since ApplyLanguage below replaces the language in force.
    const int32_t before = TextLanguageNow();
    const int32_t language = LanguageOfChoice(choice);
    // Clearing the field first leaves no tail of a longer old tag, and the byte that strncpy may
    // not reach stays zero.
    std::memset(settings.language, 0, sizeof settings.language);
    if (language >= 0) std::strncpy(settings.language, LanguageTags[language], LanguageTagSize - 1);
    return ApplyLanguage(nullptr) != before ? 1 : 0;
}

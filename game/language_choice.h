// language_choice.h: the language of the texts: the player's choice in Options -> Language, kept in the
// settings (settings.language), else the system's; the choices the dialog offers.
#pragma once

#include <cstdint>
#include <string>

// Sets the texts' language from the settings' choice, or the system's tag (the front end's: "ru-RU") when
// the choice is "As the system" or names no language the build holds. The language in force.
int32_t ApplyLanguage(const char* systemTag);
// The choices: 0 "As the system", then each language the build holds, each by its own name.
int32_t LanguageChoiceCount();
std::string LanguageChoiceName(int32_t choice);
// The choice the settings hold now.
int32_t LanguageChoiceOfSettings();
// Stores a choice in the settings and applies it; 1 when the language in force changed.
int32_t StoreLanguageChoice(int32_t choice);

// plural_rules.h: the CLDR cardinal plural categories of the catalogue's languages, for whole numbers.
#pragma once

#include <cstdint>

// The CLDR categories, as the catalogue files name them ("name[few] = ...").
enum PluralCategory : int32_t { PluralZero, PluralOne, PluralTwo, PluralFew, PluralMany, PluralOther, PluralCount };

extern const char* const PluralCategoryNames[PluralCount];

// The languages of the catalogue, by their BCP 47 tags; English first, the fall-back of every other.
enum TextLanguage : int32_t { LangEn, LangRu, LangDe, LangFr, LangEs, LangPtBr, LangZhHans, LangVi, LanguageCount };

extern const char* const LanguageTags[LanguageCount];

// The category a whole number takes in a language (CLDR cardinal rules, integers: v = 0).
PluralCategory PluralCategoryOf(int32_t language, int64_t number);
// The categories a language's plural entries must give, as bits (1 << PluralOne | ...).
uint32_t PluralCategoriesOf(int32_t language);
// PluralZero..PluralOther for a name of the catalogue files, or PluralCount when it names none.
PluralCategory PluralCategoryNamed(const char* name, int32_t length);

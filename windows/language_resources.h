// language_resources.h: the menus and dialogs of the resources in the language of the texts, and the
// system's language as a tag.
#pragma once

#include <windows.h>

#include <string>

// The user's UI language (GetUserDefaultUILanguage; Wine takes it from LANG) as a tag: "ru", "pt-BR".
std::string SystemLanguageTag();
// The main menu in the language in force (English when the resources lack it).
HMENU LoadMenuInLanguage();
// Gives the window's menu the texts of the language in force, keeping each item's state.
void RelabelMainMenu(HWND window);
// DialogBoxParamW on the dialog template of the language in force (English when the resources lack it).
INT_PTR DialogInLanguage(int templateId, HWND owner, DLGPROC procedure, LPARAM parameter);

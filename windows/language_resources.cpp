// language_resources.cpp: each language's resources found by their LANGUAGE statements (orvanta_texts.rc).
#include "windows/language_resources.h"

#include <cstdint>

#include "resources/resource.h"
#include "texts/text_catalogue.h"

namespace {

// Each catalogue language's LANGID, in the order of LanguageTags, as the resources' LANGUAGE statements
// give them: en-US, ru-RU, de-DE, fr-FR, es (modern sort), pt-BR, zh-CN (Simplified), vi-VN.
constexpr WORD LanguageIds[LanguageCount] = {0x0409, 0x0419, 0x0407, 0x040C, 0x0C0A, 0x0416, 0x0804, 0x042A};

// A resource in the language in force, else in English.
const void* FindInLanguage(LPCWSTR type, LPCWSTR name)
{
    HMODULE module = GetModuleHandleW(nullptr);
    const int32_t language = TextLanguageNow();
    HRSRC found = FindResourceExW(module, type, name, LanguageIds[language]);
    if (found == nullptr) found = FindResourceExW(module, type, name, LanguageIds[LangEn]);
    if (found == nullptr) return nullptr;
    HGLOBAL loaded = LoadResource(module, found);
    // Resource memory belongs to the module and stays valid while it is loaded, so callers free
    // nothing.
    return loaded != nullptr ? LockResource(loaded) : nullptr;
}

// Copies the texts of source onto target, matching items by position and descending into submenus.
// A level whose item counts differ is left as it is, with everything below it.
void Relabel(HMENU target, HMENU source)
{
    const int count = GetMenuItemCount(target);
    if (count != GetMenuItemCount(source)) return;
    for (int i = 0; i < count; i++) {
        wchar_t text[256] = {};
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_STRING | MIIM_FTYPE | MIIM_SUBMENU;
        item.dwTypeData = text;
        item.cch = 255;
        // Separators carry no text, and an item that cannot be read keeps its old label.
        if (!GetMenuItemInfoW(source, static_cast<UINT>(i), TRUE, &item) || (item.fType & MFT_SEPARATOR)) continue;
        HMENU sourceItems = item.hSubMenu;
        MENUITEMINFOW label{};
        label.cbSize = sizeof label;
        // With only MIIM_STRING in the mask, the item's command, check mark, enabled state and
        // submenu stay untouched.
        label.fMask = MIIM_STRING;
        label.dwTypeData = text;
        SetMenuItemInfoW(target, static_cast<UINT>(i), TRUE, &label);
        HMENU targetItems = GetSubMenu(target, i);
        if (sourceItems != nullptr && targetItems != nullptr) Relabel(targetItems, sourceItems);
    }
}

}  // namespace

// Tries the exact LANGID first, then the primary language alone, then English.
std::string SystemLanguageTag()
{
    const LANGID system = GetUserDefaultUILanguage();
    for (int32_t language = 0; language < LanguageCount; language++) {
        if (LanguageIds[language] == system) return LanguageTags[language];
    }
    // Any other country's form of a catalogue language: its primary language.
    for (int32_t language = 0; language < LanguageCount; language++) {
        // PRIMARYLANGID keeps the low 10 bits: Austrian German, 0x0C07, gives 0x07, as does
        // 0x0407, so it gets the German tag.
        if (PRIMARYLANGID(LanguageIds[language]) == PRIMARYLANGID(system)) return LanguageTags[language];
    }
    return LanguageTags[LangEn];
}

// The caller owns the returned menu, and must destroy it unless it is attached to a window.
HMENU LoadMenuInLanguage()
{
    const void* menu = FindInLanguage(MAKEINTRESOURCEW(4), L"" MAIN_MENU_NAME);  // RT_MENU
    return menu != nullptr ? LoadMenuIndirectW(menu) : LoadMenuW(GetModuleHandleW(nullptr), L"" MAIN_MENU_NAME);
}

// The window keeps its own menu; a second one is loaded just for its texts.
void RelabelMainMenu(HWND window)
{
    HMENU fresh = LoadMenuInLanguage();
    HMENU menu = GetMenu(window);
    if (fresh == nullptr || menu == nullptr) return;
    Relabel(menu, fresh);
    // This menu was never attached to a window, so Windows would not free it with one.
    DestroyMenu(fresh);
    // A changed menu bar is not redrawn by itself.
    DrawMenuBar(window);
}

// Modal: returns the value the procedure passes to EndDialog.
INT_PTR DialogInLanguage(int templateId, HWND owner, DLGPROC procedure, LPARAM parameter)
{
    const void* dialog = FindInLanguage(MAKEINTRESOURCEW(5), MAKEINTRESOURCEW(templateId));  // RT_DIALOG
    if (dialog == nullptr) return DialogInLanguage(templateId, owner, procedure, parameter);
    return DialogBoxIndirectParamW(GetModuleHandleW(nullptr), static_cast<LPCDLGTEMPLATEW>(dialog), owner, procedure,
                                   parameter);
}

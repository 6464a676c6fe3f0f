// dialog_labels.cpp: measures each text of a dialog of the game against the room its control gives it.
#include "tests/e2e/probe/dialog_labels.h"

#include <cstdint>
#include <cstring>

namespace {

// The margins a control keeps beside its text, in pixels, as the controls draw them: a push button's
// frame and the 2 pixels inside it (1 more for the default button's black border), a group box's text
// 7 pixels in from each end, a check or radio box's glyph of 12 pixels at 96 DPI plus one (or the
// system's check mark width, if larger), then half the width of a "0" before the text.
// Heights: a text needs its font's line height (a static, its broken lines), within the control's
// client height; a push button's text is centred across its frame, whose edges lie in the line's
// leading, so a button's full client height counts.
constexpr int PushInset = 2;
constexpr int DefaultPushBorder = 1;
constexpr int GroupInset = 7;
constexpr int GlyphAt96 = 12;

struct Child {
    HWND window;
    std::string className;
    int id;
    SIZE size;
};

// Texts are read and measured as the game shows them, in UTF-16, and carried as UTF-8.
std::wstring Wide(const std::string& text)
{
    std::wstring wide(text.size() + 1, L'\0');
    int length = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, &wide[0], static_cast<int>(wide.size()));
    wide.resize(length > 0 ? static_cast<size_t>(length - 1) : 0);
    return wide;
}

std::string TextOf(HWND w)
{
    wchar_t text[1024] = {};
    // WM_GETTEXT with a timeout: the control may belong to another process.
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(w, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, &copied);
    text[1023] = L'\0';
    char utf8[4096] = {};
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr);
    utf8[sizeof utf8 - 1] = '\0';
    return utf8;
}

std::vector<Child> ChildrenOf(HWND dialog)
{
    std::vector<Child> children;
    for (HWND w = GetWindow(dialog, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
        Child child{w, "", GetDlgCtrlID(w), {0, 0}};
        char name[64] = {};
        GetClassNameA(w, name, sizeof name);
        child.className = name;
        RECT r;
        GetWindowRect(w, &r);
        child.size = {r.right - r.left, r.bottom - r.top};
        children.push_back(child);
    }
    return children;
}

std::string SizeText(SIZE s) { return std::to_string(s.cx) + "x" + std::to_string(s.cy); }

INT_PTR CALLBACK QuietDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

BOOL CALLBACK CollectDialogName(HMODULE, LPCSTR, LPSTR name, LONG_PTR param)
{
    auto* names = reinterpret_cast<std::vector<std::string>*>(param);
    // Numbered resources are kept as "#<number>", which FindResource takes as well.
    names->push_back(IS_INTRESOURCE(name) ? "#" + std::to_string(reinterpret_cast<uintptr_t>(name)) : name);
    return TRUE;
}

// A hidden copy of a dialog template (WS_VISIBLE cleared, so it never shows).
HWND MakeHiddenCopy(HMODULE module, const std::string& name)
{
    // The template of the user's UI language, as the game picks it, else the one the system finds.
    HRSRC found =
        FindResourceExA(module, reinterpret_cast<LPCSTR>(RT_DIALOG), name.c_str(), GetUserDefaultUILanguage());
    if (found == nullptr) found = FindResourceA(module, name.c_str(), reinterpret_cast<LPCSTR>(RT_DIALOG));
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const uint8_t* bytes = loaded ? static_cast<const uint8_t*>(LockResource(loaded)) : nullptr;
    DWORD size = found ? SizeofResource(module, found) : 0;
    if (!bytes || size < 16) return nullptr;
    std::vector<uint8_t> copy(bytes, bytes + size);
    // An extended template starts with the version 1 and the signature 0xFFFF; its style is at 12.
    bool extended = copy[0] == 1 && copy[1] == 0 && copy[2] == 0xFF && copy[3] == 0xFF;
    size_t styleAt = extended ? 12 : 0;
    DWORD style;
    std::memcpy(&style, &copy[styleAt], sizeof style);
    style &= ~static_cast<DWORD>(WS_VISIBLE);
    std::memcpy(&copy[styleAt], &style, sizeof style);
    return CreateDialogIndirectParamA(GetModuleHandleA(nullptr), reinterpret_cast<LPCDLGTEMPLATEA>(copy.data()),
                                      nullptr, QuietDialogProc, 0);
}

// The text a control draws: "&x" shows as an underlined x, "&&" as "&".
std::string WithoutPrefixes(const std::string& text)
{
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            shown += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '&') {
            shown += '&';
            ++i;
        }
    }
    return shown;
}

SIZE Extent(HDC dc, const std::string& text)
{
    SIZE size{0, 0};
    const std::wstring wide = Wide(text);
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    return size;
}

// Measures one control of the game's dialog with the font of its copy's twin; false for a control
// without a text to measure (frames, pictures, edits, empty texts).
bool MeasureControl(const Child& live, HWND twin, LabelRoom* label)
{
    bool isStatic = _stricmp(live.className.c_str(), "Static") == 0;
    bool isButton = _stricmp(live.className.c_str(), "Button") == 0;
    if ((!isStatic && !isButton) || !IsWindowVisible(live.window)) return false;
    std::string text = TextOf(live.window);
    if (text.empty()) return false;
    LONG style = GetWindowLongA(live.window, GWL_STYLE);
    RECT client;
    GetClientRect(live.window, &client);
    label->id = live.id;
    label->text = text;
    label->roomWidth = client.right;
    label->roomHeight = client.bottom;

    HDC dc = GetDC(twin);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(twin, WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    int dpi = GetDeviceCaps(dc, LOGPIXELSX);
    bool measured = true;
    if (isStatic) {
        LONG type = style & SS_TYPEMASK;
        if (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT) {
            // These statics break their text at spaces to the control's width, with DrawText's word
            // breaks: the text needs the room of the broken lines (a word wider than the control widens it).
            RECT need{0, 0, client.right, 0};
            UINT flags = DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | ((style & SS_NOPREFIX) ? DT_NOPREFIX : 0u);
            DrawTextW(dc, Wide(text).c_str(), -1, &need, flags);
            label->kind = "static";
            label->needWidth = need.right;
            label->needHeight = need.bottom;
        } else if (type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP) {
            SIZE need = Extent(dc, (style & SS_NOPREFIX) ? text : WithoutPrefixes(text));
            label->kind = "static";
            label->needWidth = need.cx;
            label->needHeight = need.cy;
        } else {
            measured = false;
        }
    } else {
        LONG type = style & BS_TYPEMASK;
        SIZE need = Extent(dc, WithoutPrefixes(text));
        label->needWidth = need.cx;
        label->needHeight = metrics.tmHeight;
        bool box = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE ||
                   type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
        if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || (box && (style & BS_PUSHLIKE))) {
            int inset = PushInset + (type == BS_DEFPUSHBUTTON ? DefaultPushBorder : 0);
            label->kind = "push";
            label->roomWidth -= 2 * inset;
        } else if (box) {
            INT zero = 0;
            GetCharWidth32A(dc, '0', '0', &zero);
            int glyph = MulDiv(GlyphAt96, dpi, 96) + 1;
            int menuCheck = GetSystemMetrics(SM_CXMENUCHECK);
            label->kind = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON ? "radio" : "check";
            label->roomWidth -= (glyph > menuCheck ? glyph : menuCheck) + zero / 2;
        } else if (type == BS_GROUPBOX) {
            label->kind = "group";
            label->roomWidth -= 2 * GroupInset;
        } else {
            measured = false;
        }
    }
    SelectObject(dc, old);
    ReleaseDC(twin, dc);
    return measured;
}

}  // namespace

bool MeasureDialogLabels(HWND dialog, const std::string& gameExe, std::vector<LabelRoom>* labels, std::string* error)
{
    HMODULE module = LoadLibraryExA(gameExe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module) {
        *error = "cannot read the dialogs of " + gameExe;
        return false;
    }
    std::vector<std::string> names;
    EnumResourceNamesA(module, reinterpret_cast<LPCSTR>(RT_DIALOG), CollectDialogName,
                       reinterpret_cast<LONG_PTR>(&names));
    std::string caption = TextOf(dialog);
    std::vector<Child> live = ChildrenOf(dialog);
    bool found = false;
    std::string differences;
    for (const std::string& name : names) {
        HWND copy = MakeHiddenCopy(module, name);
        if (!copy) continue;
        std::vector<Child> twins = ChildrenOf(copy);
        // The same template: the same caption and the same controls (class and id) in the same order.
        bool same = TextOf(copy) == caption && twins.size() == live.size();
        std::string sizes;
        for (size_t i = 0; same && i < live.size(); ++i) {
            same = _stricmp(live[i].className.c_str(), twins[i].className.c_str()) == 0 && live[i].id == twins[i].id;
            if (live[i].size.cx != twins[i].size.cx || live[i].size.cy != twins[i].size.cy)
                sizes += " [control " + std::to_string(i) + " id " + std::to_string(live[i].id) + ": " +
                         SizeText(live[i].size) + " on the screen, " + SizeText(twins[i].size) + " in the copy]";
        }
        if (same && sizes.empty()) {
            found = true;
            for (size_t i = 0; i < live.size(); ++i) {
                LabelRoom label{};
                if (MeasureControl(live[i], twins[i].window, &label)) labels->push_back(label);
            }
            DestroyWindow(copy);
            break;
        }
        if (same) differences += " template " + name + ":" + sizes;
        DestroyWindow(copy);
    }
    FreeLibrary(module);
    if (!found) {
        *error = "no dialog template of the game lays out as \"" + caption + "\" on the screen" +
                 (differences.empty() ? std::string(" (none has its controls)") : ";" + differences);
        return false;
    }
    return true;
}

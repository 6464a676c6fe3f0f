// orvanta_driver.cpp: runs one end-to-end case: reads its commands, starts orvanta.exe, plays it as a player
// would (clicks, commands, keys, dialogs), and checks what the window shows and which files the game wrote.
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/driver/history_fixture.h"
#include "tests/e2e/driver/host_tools.h"
#include "tests/e2e/driver/ini_fixture.h"
#include "tests/e2e/driver/sound_log.h"
#include "tests/e2e/driver/test_skin.h"

namespace {

constexpr DWORD DefaultTimeoutMs = 8000;
constexpr DWORD PollMs = 20;
constexpr DWORD SettleMs = 300;
constexpr char GameExe[] = "orvanta.exe";
constexpr char MainClass[] = "StdWindow";
constexpr char MainTitle[] = "Orvanta";
constexpr char DialogClass[] = "#32770";
// The label probe (beside the driver in the case folder) and the report it writes there.
constexpr char LabelProbeExe[] = "label_probe.exe";
constexpr char LabelReport[] = "labels.txt";
// The exit code the driver gives a game it has to stop.
constexpr UINT StoppedExitCode = 99;

struct Driver {
    std::string casePath;
    int32_t line;
    PROCESS_INFORMATION game;
    bool launched;
    HWND window;
    HWND dialog;
    DWORD timeoutMs;
    bool trace;
    SettingsImage ini;
    std::vector<uint8_t> remembered;
    RECT windowRect;
    HANDLE watchDir;
    OVERLAPPED watchOverlapped;
    alignas(DWORD) uint8_t watchBuffer[16384];
    std::vector<std::string> watchEvents;
    // Wine debug channels for the next launch ("" for none), and how many sound requests came before the mark.
    std::string traceChannels;
    size_t soundMark;
    // The folder the game was started in, whose sound folder its sound files come from ("" for the case folder).
    std::string startDir;
    // The window's zoom as the case expects it: screen reads are taken back to skin pixels and cells are
    // clicked at their zoomed centres.
    int32_t zoom;
    // LogPixels values the case set, to be put back when the driver ends.
    struct SavedValue {
        HKEY root;
        std::string key;
        bool existed;
        DWORD value;
    };
    std::vector<SavedValue> savedDpi;
    // A second copy of the game, put aside by "swap-game" while the other one is driven.
    PROCESS_INFORMATION spareGame;
    bool spareLaunched;
    HWND spareWindow;
};

Driver driver;

void Fail(const char* format, ...) __attribute__((format(printf, 1, 2)));
void CloseHelpViewers();
void RestoreDpi();

void Fail(const char* format, ...)
{
    char text[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::printf("%s:%d: FAILED: %s\n", driver.casePath.c_str(), static_cast<int>(driver.line), text);
    std::fflush(stdout);
    if (driver.launched) {
        DWORD code = 0;
        if (GetExitCodeProcess(driver.game.hProcess, &code) && code == STILL_ACTIVE)
            TerminateProcess(driver.game.hProcess, StoppedExitCode);
    }
    if (driver.spareLaunched) TerminateProcess(driver.spareGame.hProcess, StoppedExitCode);
    CloseHelpViewers();
    RestoreDpi();
    std::exit(1);
}

// Words of a line; "..." keeps spaces, \" inside it stands for a double quote and \n for a line break
// (a text of several lines).
std::vector<std::string> SplitWords(const std::string& text)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        if (i >= text.size()) break;
        std::string word;
        if (text[i] == '"') {
            ++i;
            while (i < text.size() && text[i] != '"') {
                if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
                    word += '\n';
                    i += 2;
                    continue;
                }
                if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '"') ++i;
                word += text[i++];
            }
            ++i;
        } else {
            while (i < text.size() && text[i] != ' ' && text[i] != '\t') word += text[i++];
        }
        words.push_back(word);
    }
    return words;
}

int32_t ToInt(const std::string& text)
{
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 0);
    if (text.empty() || *end != '\0') Fail("not a number: \"%s\"", text.c_str());
    return static_cast<int32_t>(v);
}

void NeedWords(const std::vector<std::string>& words, size_t count)
{
    if (words.size() < count) Fail("\"%s\" needs %d arguments", words[0].c_str(), static_cast<int>(count - 1));
}

std::vector<uint8_t> ReadWholeFile(const std::string& name, bool* exists)
{
    std::vector<uint8_t> bytes;
    std::FILE* f = std::fopen(name.c_str(), "rb");
    *exists = f != nullptr;
    if (!f) return bytes;
    uint8_t chunk[4096];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(f);
    return bytes;
}

void WriteWholeFile(const std::string& name, const std::vector<uint8_t>& bytes)
{
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) Fail("cannot write %s", name.c_str());
    std::fclose(f);
}

bool GameAlive()
{
    DWORD code = 0;
    return driver.launched && GetExitCodeProcess(driver.game.hProcess, &code) && code == STILL_ACTIVE;
}

// --- windows of the game --------------------------------------------------------------------------

struct WindowSearch {
    DWORD processId;
    const char* className;
    const char* title;
    HWND found;
};

std::string WindowText(HWND w);

BOOL CALLBACK MatchWindow(HWND w, LPARAM param)
{
    WindowSearch* search = reinterpret_cast<WindowSearch*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    if (pid != search->processId || !IsWindowVisible(w)) return TRUE;
    char name[256] = {};
    GetClassNameA(w, name, sizeof name);
    if (std::strcmp(name, search->className) != 0) return TRUE;
    if (search->title && WindowText(w) != search->title) return TRUE;
    search->found = w;
    return FALSE;
}

HWND FindGameWindow(const char* className, const char* title)
{
    WindowSearch search{driver.game.dwProcessId, className, title, nullptr};
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A window's text as the case files write it, UTF-8 (read in UTF-16, as the game shows it).
std::string WindowText(HWND w)
{
    wchar_t text[1024] = {};
    DWORD_PTR result = 0;
    SendMessageTimeoutW(w, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, &result);
    text[1023] = L'\0';
    char utf8[4096] = {};
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr);
    utf8[sizeof utf8 - 1] = '\0';
    return utf8;
}

struct ChildTexts {
    std::vector<std::string> texts;
};

BOOL CALLBACK CollectChildText(HWND w, LPARAM param)
{
    reinterpret_cast<ChildTexts*>(param)->texts.push_back(WindowText(w));
    return TRUE;
}

std::string JoinedChildTexts(HWND dialog)
{
    ChildTexts all;
    EnumChildWindows(dialog, CollectChildText, reinterpret_cast<LPARAM>(&all));
    std::string joined;
    for (const std::string& t : all.texts) joined += "[" + t + "]";
    return joined;
}

BOOL CALLBACK PrintChild(HWND w, LPARAM)
{
    char name[64] = {};
    GetClassNameA(w, name, sizeof name);
    std::printf("  id %d, class %s, text \"%s\"%s\n", GetDlgCtrlID(w), name, WindowText(w).c_str(),
                IsWindowVisible(w) ? "" : " (hidden)");
    return TRUE;
}

bool HasChildText(HWND dialog, const std::string& text)
{
    ChildTexts all;
    EnumChildWindows(dialog, CollectChildText, reinterpret_cast<LPARAM>(&all));
    for (const std::string& t : all.texts)
        if (t == text) return true;
    return false;
}

// Waits until the game has handled what was posted to it: it takes posted input at once when idle, and a
// sent message is answered only when its thread is back in a message loop (after any animation).
void Settle()
{
    Sleep(SettleMs);
    HWND target = driver.dialog && IsWindow(driver.dialog) ? driver.dialog : driver.window;
    if (target && GameAlive()) {
        DWORD_PTR result = 0;
        SendMessageTimeoutA(target, WM_NULL, 0, 0, SMTO_NORMAL, driver.timeoutMs, &result);
    }
}

// --- the screen -----------------------------------------------------------------------------------

struct Capture {
    int32_t width;
    int32_t height;
    std::vector<uint32_t> rgb;
    // At a zoom: whether every zoom x zoom square of the screen is one colour, and the first that is not.
    bool sharp = true;
    int32_t blurX = 0;
    int32_t blurY = 0;
};

// Copies the client area from the screen, as the player sees it.
Capture CaptureClient()
{
    Capture cap{0, 0, {}};
    RECT client;
    if (!driver.window || !GetClientRect(driver.window, &client)) return cap;
    POINT origin{0, 0};
    ClientToScreen(driver.window, &origin);
    cap.width = client.right;
    cap.height = client.bottom;
    if (cap.width <= 0 || cap.height <= 0) return cap;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = cap.width;
    info.bmiHeader.biHeight = -cap.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap && bits) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        // Only the part on the screen: a copy reaching past the screen's edge copies nothing at all. The rest
        // (a window partly off the screen) reads as black.
        std::memset(bits, 0, static_cast<size_t>(cap.width) * cap.height * 4);
        LONG left = origin.x > 0 ? origin.x : 0;
        LONG top = origin.y > 0 ? origin.y : 0;
        LONG right = std::min<LONG>(origin.x + cap.width, GetSystemMetrics(SM_CXSCREEN));
        LONG bottom = std::min<LONG>(origin.y + cap.height, GetSystemMetrics(SM_CYSCREEN));
        if (left < right && top < bottom)
            BitBlt(memory, left - origin.x, top - origin.y, right - left, bottom - top, screen, left, top, SRCCOPY);
        GdiFlush();
        const uint32_t* p = static_cast<const uint32_t*>(bits);
        cap.rgb.assign(p, p + static_cast<size_t>(cap.width) * cap.height);
        for (uint32_t& v : cap.rgb) v &= 0xFFFFFF;
        SelectObject(memory, old);
    }
    if (bitmap) DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return cap;
}

// The client area taken back to skin pixels at the case's zoom: each square of zoom x zoom screen pixels
// is one skin pixel, and must be of one colour (nearest neighbour, never blended).
Capture CaptureSkin()
{
    Capture screen = CaptureClient();
    int32_t z = driver.zoom;
    if (z <= 1) return screen;
    Capture cap{screen.width / z, screen.height / z, {}};
    cap.rgb.resize(static_cast<size_t>(cap.width) * cap.height);
    for (int32_t y = 0; y < cap.height; ++y) {
        for (int32_t x = 0; x < cap.width; ++x) {
            uint32_t first = screen.rgb[static_cast<size_t>(y * z) * screen.width + x * z];
            cap.rgb[static_cast<size_t>(y) * cap.width + x] = first;
            for (int32_t dy = 0; dy < z && cap.sharp; ++dy) {
                for (int32_t dx = 0; dx < z; ++dx) {
                    if (screen.rgb[static_cast<size_t>(y * z + dy) * screen.width + x * z + dx] != first) {
                        cap.sharp = false;
                        cap.blurX = x * z + dx;
                        cap.blurY = y * z + dy;
                        break;
                    }
                }
            }
        }
    }
    return cap;
}

uint32_t PixelAt(const Capture& cap, int32_t x, int32_t y)
{
    if (x < 0 || y < 0 || x >= cap.width || y >= cap.height) return 0xFFFFFFFF;
    return cap.rgb[static_cast<size_t>(y) * cap.width + x];
}

// One board cell as a character: '.' empty, '0'..'6' a ball at rest, 'a'..'g' a next-ball marker,
// 'j' a jump pose, '*' another frame of a ball, '#' anything else.
char CellChar(const Capture& cap, int32_t col, int32_t row)
{
    uint32_t rgb = PixelAt(cap, CellCenterX(col), CellCenterY(row));
    if (rgb == SkinEmptyCellColor) return '.';
    BallPixel ball = DecodeBallPixel(rgb);
    if (ball.color < 0) return '#';
    if (ball.frame == 0) return static_cast<char>('0' + ball.color);
    if (ball.frame == 24) return static_cast<char>('a' + ball.color);
    if (ball.frame >= 1 && ball.frame <= 6) return 'j';
    return '*';
}

std::string RowText(const Capture& cap, int32_t row)
{
    std::string text;
    for (int32_t col = 0; col < SkinBoardCells; ++col) text += CellChar(cap, col, row);
    return text;
}

bool RowMatches(const std::string& seen, const std::string& pattern)
{
    if (seen.size() != pattern.size()) return false;
    for (size_t i = 0; i < seen.size(); ++i) {
        char p = pattern[i], c = seen[i];
        bool ok = p == '?' || p == c || (p == '+' && c >= '0' && c <= '6') || (p == 'm' && c >= 'a' && c <= 'g');
        if (!ok) return false;
    }
    return true;
}

// A 5-place number of digit cells; -1 when a place shows no digit.
int32_t ReadNumber(const Capture& cap, int32_t (*placeX)(int32_t), int32_t y, int32_t (*decode)(uint32_t))
{
    int32_t value = 0;
    for (int32_t p = 0; p < 5; ++p) {
        int32_t d = decode(PixelAt(cap, placeX(p), y + SkinDigitHeight / 2));
        if (d < 0) return -1;
        value = value * 10 + d;
    }
    return value;
}

int32_t ReadScore(const Capture& cap) { return ReadNumber(cap, ScorePlaceX, SkinScoreY, DecodeScoreDigit); }
int32_t ReadBest(const Capture& cap) { return ReadNumber(cap, BestPlaceX, SkinBestY, DecodeScoreDigit); }

// The clock as seconds (one hour digit, two minute and two second digits); -1 when unreadable.
int32_t ReadClock(const Capture& cap)
{
    int32_t hms = ReadNumber(cap, ClockPlaceX, SkinClockY, DecodeClockDigit);
    if (hms < 0) return -1;
    return hms / 10000 * 3600 + hms / 100 % 100 * 60 + hms % 100;
}

int32_t ReadGameType(const Capture& cap)
{
    return DecodeGameType(PixelAt(cap, SkinTypeX + SkinTypeWidth / 2, SkinTypeY + SkinDigitHeight / 2));
}

// The top preview as three characters: '0'..'6' a colour, '-' the background.
std::string ReadPreview(const Capture& cap)
{
    std::string text;
    for (int32_t i = 0; i < 3; ++i) {
        uint32_t rgb = PixelAt(cap, SkinPreviewX[i] + SkinPreviewWidth / 2, SkinPreviewY + SkinPreviewWidth / 2);
        int32_t c = DecodePreview(rgb);
        text += c >= 0 ? static_cast<char>('0' + c) : (rgb == SkinBackgroundColor ? '-' : '#');
    }
    return text;
}

// Polls the screen until check() holds or the timeout runs out; describe() tells what was seen last.
// At a zoom, a picture that is not sharp never holds.
template <typename Check, typename Describe>
void WaitForScreen(const char* what, Check check, Describe describe)
{
    DWORD start = GetTickCount();
    Capture cap = CaptureSkin();
    std::string last;
    auto seen = [&](const Capture& c) {
        std::string text = describe(c);
        if (!c.sharp)
            text += " (not sharp at screen pixel " + std::to_string(c.blurX) + "," + std::to_string(c.blurY) + ")";
        return text;
    };
    while (!cap.sharp || !check(cap)) {
        if (driver.trace && seen(cap) != last) {
            last = seen(cap);
            std::printf("%6lu ms  saw %s\n", GetTickCount() - start, last.c_str());
        }
        if (GetTickCount() - start > driver.timeoutMs) Fail("%s: saw %s", what, seen(cap).c_str());
        Sleep(PollMs);
        cap = CaptureSkin();
    }
}

// Whether a cell shows the keyboard's cursor: the test skin's tiles are flat, so a framed tile's corner is
// its middle with the frame's colour bits flipped.
constexpr uint32_t CursorFlipMask = 0x808080;

bool CellFramed(const Capture& cap, int32_t col, int32_t row)
{
    uint32_t middle = PixelAt(cap, CellCenterX(col), CellCenterY(row));
    int32_t left = SkinBoardX + col * SkinPitch;
    int32_t top = SkinBoardY + row * SkinPitch;
    return PixelAt(cap, left, top) == (middle ^ CursorFlipMask) &&
           PixelAt(cap, left + SkinTile - 1, top + SkinTile - 1) == (middle ^ CursorFlipMask);
}

// The framed cells as "col,row" words; "none" when there are none.
std::string FramedCells(const Capture& cap)
{
    std::string text;
    for (int32_t row = 0; row < SkinBoardCells; ++row)
        for (int32_t col = 0; col < SkinBoardCells; ++col)
            if (CellFramed(cap, col, row))
                text += (text.empty() ? "" : " ") + std::to_string(col) + "," + std::to_string(row);
    return text.empty() ? "none" : text;
}

// The middle of a skin pixel's square on the screen at the case's zoom.
int32_t ZoomedCentre(int32_t skinPixel)
{
    int32_t z = driver.zoom > 1 ? driver.zoom : 1;
    return skinPixel * z + z / 2;
}

// --- keys -----------------------------------------------------------------------------------------

WORD KeyCode(const std::string& name)
{
    struct Named {
        const char* name;
        WORD vk;
    };
    const Named named[] = {
        {"Return", VK_RETURN},
        {"Escape", VK_ESCAPE},
        {"Tab", VK_TAB},
        {"space", VK_SPACE},
        {"F1", VK_F1},
        {"F4", VK_F4},
        {"ctrl", VK_CONTROL},
        {"alt", VK_MENU},
        {"shift", VK_SHIFT},
        {"Left", VK_LEFT},
        {"Right", VK_RIGHT},
        {"Up", VK_UP},
        {"Down", VK_DOWN},
        {"=", VK_OEM_PLUS},
        {"-", VK_OEM_MINUS},
        {"add", VK_ADD},
        {"subtract", VK_SUBTRACT},
    };
    for (const Named& n : named)
        if (_stricmp(name.c_str(), n.name) == 0) return n.vk;
    // numpad0 .. numpad9: the keypad's digits with Num Lock on.
    if (name.size() == 7 && _strnicmp(name.c_str(), "numpad", 6) == 0 &&
        std::isdigit(static_cast<unsigned char>(name[6])))
        return static_cast<WORD>(VK_NUMPAD0 + (name[6] - '0'));
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return static_cast<WORD>(std::toupper(static_cast<unsigned char>(name[0])));
    Fail("unknown key \"%s\"", name.c_str());
    return 0;
}

void SendKey(WORD vk, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(vk, 0));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    // The arrows of their own block, not the keypad's with Num Lock off.
    if (vk == VK_LEFT || vk == VK_RIGHT || vk == VK_UP || vk == VK_DOWN) input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
    SendInput(1, &input, sizeof input);
}

// A chord such as "ctrl+s" or "alt+F4": the keys go down in order and come up in reverse.
void PressChord(const std::string& chord)
{
    std::vector<WORD> keys;
    std::stringstream parts(chord);
    std::string part;
    while (std::getline(parts, part, '+')) keys.push_back(KeyCode(part));
    HWND target = driver.dialog && IsWindow(driver.dialog) ? driver.dialog : driver.window;
    if (target) SetForegroundWindow(target);
    for (WORD k : keys) SendKey(k, false);
    for (size_t i = keys.size(); i-- > 0;) SendKey(keys[i], true);
}

// --- watching the settings file being written -----------------------------------------------------

void StartWatch()
{
    if (driver.watchDir && driver.watchDir != INVALID_HANDLE_VALUE) {
        CancelIo(driver.watchDir);
        CloseHandle(driver.watchDir);
        CloseHandle(driver.watchOverlapped.hEvent);
    }
    driver.watchEvents.clear();
    driver.watchDir = CreateFileA(".", FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr);
    if (driver.watchDir == INVALID_HANDLE_VALUE) Fail("cannot watch the case folder");
    driver.watchOverlapped = OVERLAPPED{};
    driver.watchOverlapped.hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (!ReadDirectoryChangesW(driver.watchDir, driver.watchBuffer, sizeof driver.watchBuffer, FALSE,
                               FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_SIZE,
                               nullptr, &driver.watchOverlapped, nullptr))
        Fail("cannot watch the case folder");
}

// Collects the changes seen so far as "action:name" texts and starts listening again.
void DrainWatch(DWORD waitMs)
{
    DWORD start = GetTickCount();
    for (;;) {
        DWORD got = 0;
        if (!GetOverlappedResult(driver.watchDir, &driver.watchOverlapped, &got, FALSE)) {
            if (GetTickCount() - start > waitMs) return;
            Sleep(PollMs);
            continue;
        }
        const uint8_t* at = driver.watchBuffer;
        while (got > 0) {
            const FILE_NOTIFY_INFORMATION* info = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(at);
            char name[MAX_PATH] = {};
            WideCharToMultiByte(CP_ACP, 0, info->FileName, static_cast<int>(info->FileNameLength / sizeof(WCHAR)), name,
                                sizeof name - 1, nullptr, nullptr);
            driver.watchEvents.push_back(std::to_string(info->Action) + ":" + name);
            if (info->NextEntryOffset == 0) break;
            at += info->NextEntryOffset;
        }
        ResetEvent(driver.watchOverlapped.hEvent);
        ReadDirectoryChangesW(driver.watchDir, driver.watchBuffer, sizeof driver.watchBuffer, FALSE,
                              FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_SIZE,
                              nullptr, &driver.watchOverlapped, nullptr);
    }
}

// A write of the file ends with it created or renamed into place; each such change counts once.
int32_t CountCompletedWrites(const std::string& name)
{
    int32_t count = 0;
    for (const std::string& e : driver.watchEvents) {
        size_t colon = e.find(':');
        int32_t action = std::atoi(e.substr(0, colon).c_str());
        std::string file = e.substr(colon + 1);
        if (_stricmp(file.c_str(), name.c_str()) == 0 &&
            (action == FILE_ACTION_ADDED || action == FILE_ACTION_RENAMED_NEW_NAME))
            ++count;
    }
    return count;
}

std::vector<SoundRequest> SoundRequestsInLog();

// --- the screen's DPI, dialogs' layout, screenshots ---------------------------------------

// Where Wine keeps the screen's DPI: the user's desktop and the current hardware profile's fonts.
struct DpiPlace {
    HKEY root;
    const char* key;
};
const DpiPlace DpiPlaces[] = {
    {HKEY_CURRENT_USER, "Control Panel\\Desktop"},
    {HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\Hardware Profiles\\Current\\Software\\Fonts"},
};
constexpr char DpiValue[] = "LogPixels";

void SetDpiValue(HKEY root, const std::string& key, bool present, DWORD value)
{
    HKEY opened = nullptr;
    if (RegCreateKeyExA(root, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened, nullptr) != ERROR_SUCCESS)
        return;
    if (present)
        RegSetValueExA(opened, DpiValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    else
        RegDeleteValueA(opened, DpiValue);
    RegCloseKey(opened);
}

// Games started from now on see a screen of this DPI; the old values come back when the driver ends.
void SetDpi(DWORD dpi)
{
    for (const DpiPlace& place : DpiPlaces) {
        Driver::SavedValue saved{place.root, place.key, false, 0};
        HKEY opened = nullptr;
        if (RegOpenKeyExA(place.root, place.key, 0, KEY_QUERY_VALUE, &opened) == ERROR_SUCCESS) {
            DWORD type = 0, size = sizeof saved.value;
            saved.existed = RegQueryValueExA(opened, DpiValue, nullptr, &type, reinterpret_cast<BYTE*>(&saved.value),
                                             &size) == ERROR_SUCCESS &&
                            type == REG_DWORD;
            RegCloseKey(opened);
        }
        driver.savedDpi.push_back(saved);
        SetDpiValue(place.root, place.key, true, dpi);
    }
}

void RestoreDpi()
{
    // The first value saved for a place is the one it had before the case.
    for (size_t i = driver.savedDpi.size(); i-- > 0;) {
        const Driver::SavedValue& saved = driver.savedDpi[i];
        SetDpiValue(saved.root, saved.key, saved.existed, saved.value);
    }
    driver.savedDpi.clear();
}

struct ControlCheck {
    RECT client;  // the dialog's client area, in screen pixels
    std::string outside;
};

BOOL CALLBACK CheckControlInside(HWND w, LPARAM param)
{
    ControlCheck* check = reinterpret_cast<ControlCheck*>(param);
    RECT r;
    if (!IsWindowVisible(w) || !GetWindowRect(w, &r)) return TRUE;
    if (r.left < check->client.left || r.top < check->client.top || r.right > check->client.right ||
        r.bottom > check->client.bottom || r.right <= r.left || r.bottom <= r.top) {
        char name[64] = {};
        GetClassNameA(w, name, sizeof name);
        std::string at = std::to_string(r.left - check->client.left) + "," + std::to_string(r.top - check->client.top);
        std::string size = std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
        check->outside += " [id " + std::to_string(GetDlgCtrlID(w)) + " " + name + " \"" + WindowText(w) + "\" " + at +
                          " " + size + "]";
    }
    return TRUE;
}

// Every visible control of the dialog lies whole inside its client area, and the dialog on the screen.
void ExpectDialogFits()
{
    ControlCheck check;
    GetClientRect(driver.dialog, &check.client);
    POINT origin{0, 0};
    ClientToScreen(driver.dialog, &origin);
    OffsetRect(&check.client, origin.x, origin.y);
    EnumChildWindows(driver.dialog, CheckControlInside, reinterpret_cast<LPARAM>(&check));
    if (!check.outside.empty())
        Fail("controls outside the dialog's %ldx%ld client area:%s", check.client.right - check.client.left,
             check.client.bottom - check.client.top, check.outside.c_str());
    RECT box;
    GetWindowRect(driver.dialog, &box);
    if (box.right - box.left > GetSystemMetrics(SM_CXSCREEN) || box.bottom - box.top > GetSystemMetrics(SM_CYSCREEN))
        Fail("the dialog is %ldx%ld, larger than the screen", box.right - box.left, box.bottom - box.top);
}

// Every static and button text of the current dialog is whole in its control, as the label probe measures
// them (list: prints the probe's figures for every text). The probe is started afresh for each check, so
// it sees the DPI the case set for the game.
void CheckDialogLabels(bool list)
{
    char exe[MAX_PATH] = {};
    DWORD length = sizeof exe;
    if (!QueryFullProcessImageNameA(driver.game.hProcess, 0, exe, &length)) Fail("cannot find the game's file");
    DeleteFileA(LabelReport);
    std::string commandLine = std::string(LabelProbeExe) + " " +
                              std::to_string(reinterpret_cast<uintptr_t>(driver.dialog)) + " \"" + exe + "\" " +
                              LabelReport + (list ? " list" : "");
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION probe{};
    if (!CreateProcessA(LabelProbeExe, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &probe))
        Fail("cannot start %s (error %lu)", LabelProbeExe, GetLastError());
    DWORD waited = WaitForSingleObject(probe.hProcess, driver.timeoutMs);
    DWORD code = 2;
    if (waited != WAIT_OBJECT_0)
        TerminateProcess(probe.hProcess, 2);
    else
        GetExitCodeProcess(probe.hProcess, &code);
    CloseHandle(probe.hThread);
    CloseHandle(probe.hProcess);
    bool exists = false;
    std::vector<uint8_t> bytes = ReadWholeFile(LabelReport, &exists);
    std::string report(bytes.begin(), bytes.end());
    if (waited != WAIT_OBJECT_0) Fail("the label probe did not finish");
    if (code != 0 && code != 1)
        Fail("the label probe could not measure \"%s\": %s", WindowText(driver.dialog).c_str(), report.c_str());
    if (list) {
        std::printf("%s", report.c_str());
        std::fflush(stdout);
    } else if (code == 1) {
        Fail("texts cut in \"%s\":\n%s", WindowText(driver.dialog).c_str(), report.c_str());
    }
}

// The whole screen as a 24-bit BMP file, for a person to look at.
void WriteScreenshot(const std::string& name)
{
    int32_t width = GetSystemMetrics(SM_CXSCREEN);
    int32_t height = GetSystemMetrics(SM_CYSCREEN);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap || !bits) Fail("cannot take a screenshot");
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    GdiFlush();
    uint32_t stride = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    uint32_t pixelBytes = stride * static_cast<uint32_t>(height);
    std::vector<uint8_t> file(54, 0);
    auto put = [&](size_t at, uint32_t v, int32_t size) {
        for (int32_t i = 0; i < size; ++i) file[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put(2, 54 + pixelBytes, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<uint32_t>(width), 4);
    put(22, static_cast<uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, pixelBytes, 4);
    const uint8_t* p = static_cast<const uint8_t*>(bits);
    file.insert(file.end(), p, p + pixelBytes);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    WriteWholeFile(name, file);
}

// --- commands -------------------------------------------------------------------------------------

// Starts the game from the case folder, or with another current directory (dir ends in a backslash).
void Launch(const std::string& dir, const std::string& tail)
{
    std::string exe = dir + GameExe;
    std::string commandLine = exe + (tail.empty() ? "" : " " + tail);
    std::vector<char> buffer(commandLine.begin(), commandLine.end());
    buffer.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    // Wine takes a child's debug channels from its environment; the trace goes to the standard error that
    // run_case.sh sends to the log file.
    if (!driver.traceChannels.empty())
        SetEnvironmentVariableA("WINEDEBUG", ("-all,+timestamp," + driver.traceChannels).c_str());
    BOOL started = CreateProcessA(exe.c_str(), buffer.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                  dir.empty() ? nullptr : dir.c_str(), &startup, &driver.game);
    if (!driver.traceChannels.empty()) SetEnvironmentVariableA("WINEDEBUG", "-all");

    if (!started) Fail("cannot start %s (error %lu)", exe.c_str(), GetLastError());
    driver.soundMark = SoundRequestsInLog().size();
    driver.startDir = dir;
    driver.launched = true;
    driver.window = nullptr;
    driver.dialog = nullptr;
    driver.zoom = 1;
}

void WaitForMainWindow()
{
    DWORD start = GetTickCount();
    while (!(driver.window = FindGameWindow(MainClass, MainTitle))) {
        if (!GameAlive()) Fail("the game ended before its window was shown");
        if (GetTickCount() - start > driver.timeoutMs)
            Fail("no visible window of class %s titled %s", MainClass, MainTitle);
        Sleep(PollMs);
    }
    WaitForScreen(
        "the skin's background in the window",
        [](const Capture& cap) { return PixelAt(cap, 1, 1) == SkinBackgroundColor; },
        [](const Capture& cap) {
            char text[64];
            std::snprintf(text, sizeof text, "%dx%d, pixel 0x%06X", static_cast<int>(cap.width),
                          static_cast<int>(cap.height), static_cast<unsigned>(PixelAt(cap, 1, 1)));
            return std::string(text);
        });
}

void NeedWindow()
{
    if (!driver.window) Fail("no game window yet (use \"window\" first)");
}

void PostClick(int32_t x, int32_t y)
{
    NeedWindow();
    LPARAM at = MAKELPARAM(x, y);
    PostMessageA(driver.window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(driver.window, WM_LBUTTONUP, 0, at);
}

// Real mouse input at a client pixel: the pointer moves there and the left button goes down and up, count
// times in quick succession (2: what the platform would take for a double click).
void MouseClicks(int32_t x, int32_t y, int32_t count)
{
    NeedWindow();
    POINT at{x, y};
    ClientToScreen(driver.window, &at);
    SetForegroundWindow(driver.window);
    INPUT move{};
    move.type = INPUT_MOUSE;
    move.mi.dx = static_cast<LONG>((at.x * 65536 + GetSystemMetrics(SM_CXSCREEN) / 2) / GetSystemMetrics(SM_CXSCREEN));
    move.mi.dy = static_cast<LONG>((at.y * 65536 + GetSystemMetrics(SM_CYSCREEN) / 2) / GetSystemMetrics(SM_CYSCREEN));
    move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &move, sizeof move);
    for (int32_t i = 0; i < count; ++i) {
        INPUT press[2] = {};
        press[0].type = press[1].type = INPUT_MOUSE;
        press[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        press[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        SendInput(2, press, sizeof press[0]);
    }
}

// Pumps the driver's own messages (for its covering window) for a while.
void PumpFor(DWORD ms)
{
    DWORD start = GetTickCount();
    while (GetTickCount() - start < ms) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        Sleep(PollMs);
    }
}

// Lays a black window of the driver's over the game's client area for a while, then takes it away,
// so the game has to repaint what was covered.
void CoverClient(DWORD ms)
{
    NeedWindow();
    WNDCLASSA cls{};
    cls.lpfnWndProc = DefWindowProcA;
    cls.hInstance = GetModuleHandleA(nullptr);
    cls.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    cls.lpszClassName = "OrvantaDriverCover";
    RegisterClassA(&cls);
    RECT client;
    GetClientRect(driver.window, &client);
    POINT origin{0, 0};
    ClientToScreen(driver.window, &origin);
    HWND cover = CreateWindowExA(WS_EX_TOPMOST, cls.lpszClassName, "", WS_POPUP | WS_VISIBLE, origin.x, origin.y,
                                 client.right, client.bottom, nullptr, nullptr, cls.hInstance, nullptr);
    if (!cover) Fail("cannot make the covering window");
    UpdateWindow(cover);
    PumpFor(ms);
    // The board must really have been hidden, or the repaint afterwards proves nothing.
    uint32_t middle = PixelAt(CaptureClient(), client.right / 2, client.bottom / 2);
    DestroyWindow(cover);
    if (middle != 0) Fail("the covering window did not hide the board (saw 0x%06X)", static_cast<unsigned>(middle));
    PumpFor(PollMs);
}

void WaitForDialog(const std::string& caption)
{
    DWORD start = GetTickCount();
    while (!(driver.dialog = FindGameWindow(DialogClass, caption.c_str()))) {
        if (!GameAlive()) Fail("the game ended while waiting for the dialog \"%s\"", caption.c_str());
        if (GetTickCount() - start > driver.timeoutMs) Fail("no dialog \"%s\"", caption.c_str());
        Sleep(PollMs);
    }
    // Dialogs open centred over the board; move this one to the right edge of the screen so the board and
    // the displays stay in sight.
    RECT box;
    GetWindowRect(driver.dialog, &box);
    SetWindowPos(driver.dialog, nullptr, GetSystemMetrics(SM_CXSCREEN) - (box.right - box.left), 0, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A file dialog's name field is an edit inside a combo box inside another: the edit holds the text.
HWND InnerEdit(HWND control)
{
    for (const char* inner : {"ComboBox", "Edit"})
        if (HWND child = FindWindowExA(control, nullptr, inner, nullptr)) control = child;
    return control;
}

void NeedDialog()
{
    if (!driver.dialog || !IsWindow(driver.dialog)) Fail("no dialog open (use \"dialog\" first)");
}

void WaitForExit(int32_t expected)
{
    if (!driver.launched) Fail("the game was not started");
    if (WaitForSingleObject(driver.game.hProcess, driver.timeoutMs) != WAIT_OBJECT_0) Fail("the game did not end");
    DWORD code = 0;
    GetExitCodeProcess(driver.game.hProcess, &code);
    CloseHandle(driver.game.hProcess);
    CloseHandle(driver.game.hThread);
    driver.launched = false;
    driver.window = nullptr;
    driver.dialog = nullptr;
    if (static_cast<int32_t>(code) != expected) Fail("exit code %lu, expected %d", code, static_cast<int>(expected));
}

void ExpectIniField(const std::string& file, const std::string& field, const std::string& expected)
{
    bool exists = false;
    std::vector<uint8_t> bytes = ReadWholeFile(file, &exists);
    if (!exists) Fail("%s was not written", file.c_str());
    SettingsImage image;
    if (!DecodeIniFile(bytes, &image))
        Fail("%s holds %d bytes, not a settings file", file.c_str(), static_cast<int>(bytes.size()));
    std::string seen;
    if (field.compare(0, 8, "slotrow.") == 0)
        seen = SlotRowText(image, ToInt(field.substr(8)));
    else
        seen = IniFieldText(image, field);
    if (seen.empty() && field != "skin" && field.find(".name") == std::string::npos)
        Fail("unknown settings field \"%s\"", field.c_str());
    if (field.compare(0, 8, "slotrow.") == 0 ? !RowMatches(seen, expected) : seen != expected)
        Fail("%s: %s is \"%s\", expected \"%s\"", file.c_str(), field.c_str(), seen.c_str(), expected.c_str());
}

// "balls": a ball at rest; "markers": a next-ball marker; "empty": an empty cell.
int32_t CellMatchesKind(char c, const std::string& kind)
{
    if (kind == "balls") return c >= '0' && c <= '6';
    if (kind == "markers") return c >= 'a' && c <= 'g';
    return c == '.';
}

// --- sounds the game asked for, the help viewer, the rhythm of a cell -----------------------------

// The file run_case.sh sends the standard error of the driver and the game into.
constexpr char WineLogFile[] = "wine.log";
constexpr char SoundFolder[] = "sound";
constexpr const char* SoundEffects[] = {"move", "destroy", "jump", "cantmove"};
constexpr char HelpClass[] = "MS_WINHELP";

std::string CurrentDirectory()
{
    char dir[MAX_PATH] = {};
    GetCurrentDirectoryA(sizeof dir, dir);
    return dir;
}

std::vector<SoundRequest> SoundRequestsInLog()
{
    bool exists = false;
    std::vector<uint8_t> bytes = ReadWholeFile(WineLogFile, &exists);
    return ParseSoundRequests(std::string(bytes.begin(), bytes.end()));
}

// The requests since the mark as effect names; a file outside the case folder's sound folder shows as
// "?<path>", so a wrongly built path can never pass for an effect.
std::vector<std::string> SoundsSinceMark(std::vector<int64_t>* stamps = nullptr)
{
    std::vector<SoundRequest> all = SoundRequestsInLog();
    std::string folder = (driver.startDir.empty() ? CurrentDirectory() : driver.startDir) + "\\" + SoundFolder;
    std::vector<std::string> names;
    for (size_t i = driver.soundMark; i < all.size(); ++i) {
        std::string name = SoundEffectOf(all[i].path, folder);
        names.push_back(name.empty() ? "?" + all[i].path : name);
        if (stamps) stamps->push_back(all[i].ms);
    }
    return names;
}

std::string JoinWords(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
    return text.empty() ? "(none)" : text;
}

// A short valid 16-bit PCM wave file: a stand-in for an effect, so its opening can be traced.
std::vector<uint8_t> TinyWave()
{
    constexpr uint32_t Rate = 8000, Samples = 80;
    std::vector<uint8_t> bytes;
    auto put = [&](uint32_t v, int32_t size) {
        for (int32_t i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto tag = [&](const char* t) { bytes.insert(bytes.end(), t, t + 4); };
    tag("RIFF");
    put(36 + Samples * 2, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(Rate, 4);
    put(Rate * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(Samples * 2, 4);
    for (uint32_t i = 0; i < Samples; ++i) put(i % 16 < 8 ? 0x1000 : 0xF000, 2);
    return bytes;
}

int32_t CountOf(const std::vector<std::string>& names, const std::string& name)
{
    int32_t n = 0;
    for (const std::string& s : names) n += s == name;
    return n;
}

struct TopLevelSearch {
    const char* className;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectTopLevel(HWND w, LPARAM param)
{
    TopLevelSearch* search = reinterpret_cast<TopLevelSearch*>(param);
    char name[256] = {};
    GetClassNameA(w, name, sizeof name);
    if (IsWindowVisible(w) && std::strcmp(name, search->className) == 0) search->found.push_back(w);
    return TRUE;
}

// Visible top-level windows of a class, whichever process owns them (the help viewer is a program of its own).
std::vector<HWND> TopLevelWindows(const char* className)
{
    TopLevelSearch search{className, {}};
    EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The long text of a window of another process (the help viewer's page).
std::string LongWindowText(HWND w)
{
    std::vector<char> text(65536, '\0');
    DWORD_PTR result = 0;
    SendMessageTimeoutA(w, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, 2000,
                        &result);
    text.back() = '\0';
    return text.data();
}

struct Descendants {
    std::vector<HWND> windows;
};

BOOL CALLBACK CollectDescendant(HWND w, LPARAM param)
{
    reinterpret_cast<Descendants*>(param)->windows.push_back(w);
    return TRUE;
}

// The texts of a window and of all its child windows.
std::vector<std::string> TextsOfTree(HWND top)
{
    Descendants all;
    all.windows.push_back(top);
    EnumChildWindows(top, CollectDescendant, reinterpret_cast<LPARAM>(&all));
    std::vector<std::string> texts;
    for (HWND w : all.windows) texts.push_back(LongWindowText(w));
    return texts;
}

// Whether a visible window of the class anywhere on the display shows the text, in its own text or a child's.
bool AnyWindowShows(const char* className, const std::string& text)
{
    for (HWND top : TopLevelWindows(className))
        for (const std::string& t : TextsOfTree(top))
            if (t.find(text) != std::string::npos) return true;
    return false;
}

BOOL CALLBACK EndHelpViewer(HWND w, LPARAM)
{
    char name[256] = {};
    GetClassNameA(w, name, sizeof name);
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    if (std::strcmp(name, HelpClass) != 0 || pid == GetCurrentProcessId()) return TRUE;
    if (HANDLE viewer = OpenProcess(PROCESS_TERMINATE, FALSE, pid)) {
        TerminateProcess(viewer, StoppedExitCode);
        CloseHandle(viewer);
    }
    return TRUE;
}

// A help viewer outlives a game the driver stopped (and may be stuck in a message box of its own): end
// it, shown or hidden, so that the next case starts without one.
void CloseHelpViewers() { EnumWindows(EndHelpViewer, 0); }

std::string HelpTextsSeen()
{
    std::string seen;
    for (HWND top : TopLevelWindows(HelpClass))
        for (const std::string& t : TextsOfTree(top)) seen += "[" + t.substr(0, 80) + "]";
    return seen.empty() ? "no help window" : seen;
}

// Samples one client pixel straight from the screen for ms and counts how often it changes; every sample
// must show a frame of the ball sheet in the given colour. Answers the changes.
int32_t CountFrameChanges(int32_t col, int32_t row, int32_t color, DWORD ms)
{
    NeedWindow();
    POINT at{ZoomedCentre(CellCenterX(col)), ZoomedCentre(CellCenterY(row))};
    ClientToScreen(driver.window, &at);
    HDC screen = GetDC(nullptr);
    int32_t changes = 0;
    uint32_t last = 0xFFFFFFFF;
    DWORD start = GetTickCount();
    while (GetTickCount() - start < ms) {
        COLORREF c = GetPixel(screen, at.x, at.y);
        uint32_t rgb =
            static_cast<uint32_t>(GetRValue(c)) << 16 | static_cast<uint32_t>(GetGValue(c)) << 8 | GetBValue(c);
        BallPixel ball = DecodeBallPixel(rgb);
        if (ball.color != color) {
            ReleaseDC(nullptr, screen);
            Fail("cell %d, %d shows 0x%06X, not a frame of a ball of colour %d", static_cast<int>(col),
                 static_cast<int>(row), static_cast<unsigned>(rgb), static_cast<int>(color));
        }
        if (last != 0xFFFFFFFF && rgb != last) ++changes;
        last = rgb;
        Sleep(2);
    }
    ReleaseDC(nullptr, screen);
    return changes;
}

// Sounds, the help viewer and rhythms. Answers whether the command was one of these.
bool RunProbeCommand(const std::vector<std::string>& w)
{
    const std::string& op = w[0];
    if (op == "sound-files") {
        // sound-files <folder> [name...]: stand-in wave files <folder>\<name>.wav (all four effects when none
        // are named).
        NeedWords(w, 2);
        if (!CreateDirectoryA(w[1].c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
            Fail("cannot make the folder %s", w[1].c_str());
        std::vector<std::string> names(w.begin() + 2, w.end());
        if (names.empty()) names.assign(std::begin(SoundEffects), std::end(SoundEffects));
        for (const std::string& name : names) WriteWholeFile(w[1] + "\\" + name + ".wav", TinyWave());
    } else if (op == "copy") {
        // copy <from> <to>: copies a file of the case folder (the game, into a folder to start it from).
        NeedWords(w, 3);
        if (!CopyFileA(w[1].c_str(), w[2].c_str(), FALSE))
            Fail("cannot copy %s to %s (error %lu)", w[1].c_str(), w[2].c_str(), GetLastError());
    } else if (op == "folder") {
        // folder <name>: makes a folder in the case folder.
        NeedWords(w, 2);
        if (!CreateDirectoryA(w[1].c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
            Fail("cannot make the folder %s", w[1].c_str());
    } else if (op == "asset") {
        // asset <name>: copies a file of the build's assets (orvanta.hlp) into the case folder.
        NeedWords(w, 2);
        const char* assets = std::getenv("E2E_ASSET_DIR");
        if (!assets || !*assets) Fail("E2E_ASSET_DIR names no asset folder (run the case through run_case.sh)");
        std::string from = std::string(assets) + "\\" + w[1];
        if (!CopyFileA(from.c_str(), w[1].c_str(), FALSE))
            Fail("cannot copy %s (error %lu)", from.c_str(), GetLastError());
    } else if (op == "trace") {
        // trace <channels>: the next launch runs with these Wine debug channels, into wine.log.
        NeedWords(w, 2);
        bool exists = false;
        ReadWholeFile(WineLogFile, &exists);
        if (!exists) Fail("no %s: run the case through run_case.sh, which sends the trace there", WineLogFile);
        driver.traceChannels = w[1];
    } else if (op == "dlls-off") {
        // dlls-off <name,name...>: the game runs with these libraries missing. Wine reads its library
        // overrides from the Unix environment a process starts with, which a child takes from its parent
        // and not from the environment block, so run_case.sh sets them for the driver (which imports
        // none of them) before it starts; here the case only checks that it did.
        NeedWords(w, 2);
        char value[256] = "";
        DWORD length = GetEnvironmentVariableA("WINEDLLOVERRIDES", value, sizeof value);
        if (length == 0 || length >= sizeof value || w[1] + "=d" != value)
            Fail("WINEDLLOVERRIDES is \"%s\", not \"%s=d\": run the case through run_case.sh", value, w[1].c_str());
    } else if (op == "sound-mark") {
        driver.soundMark = SoundRequestsInLog().size();
    } else if (op == "expect-sounds") {
        // expect-sounds <name>...: exactly these requests since the mark, in this order (none: no request).
        std::vector<std::string> expected(w.begin() + 1, w.end());
        DWORD start = GetTickCount();
        while (SoundsSinceMark().size() < expected.size() && GetTickCount() - start < driver.timeoutMs) Sleep(PollMs);
        // Later requests would still spoil the sequence: give them a moment to show.
        Sleep(SettleMs);
        std::vector<std::string> seen = SoundsSinceMark();
        if (seen != expected)
            Fail("sounds requested: %s, expected %s", JoinWords(seen).c_str(), JoinWords(expected).c_str());
    } else if (op == "expect-sound") {
        // expect-sound <name> <low> [high]: how many requests of the effect since the mark.
        NeedWords(w, 3);
        std::vector<std::string> seen = SoundsSinceMark();
        int32_t n = CountOf(seen, w[1]);
        int32_t low = ToInt(w[2]), high = w.size() > 3 ? ToInt(w[3]) : low;
        if (n < low || n > high)
            Fail("%s requested %d times, expected %d..%d (requests: %s)", w[1].c_str(), static_cast<int>(n),
                 static_cast<int>(low), static_cast<int>(high), JoinWords(seen).c_str());
    } else if (op == "expect-sound-interval") {
        // expect-sound-interval <name> <low ms> <high ms>: at least two requests of the effect since the mark,
        // each one that time after the one before.
        NeedWords(w, 4);
        std::vector<int64_t> stamps;
        std::vector<std::string> seen = SoundsSinceMark(&stamps);
        std::vector<int64_t> times;
        for (size_t i = 0; i < seen.size(); ++i)
            if (seen[i] == w[1]) times.push_back(stamps[i]);
        if (times.size() < 2)
            Fail("%s requested %d times, too few for an interval", w[1].c_str(), static_cast<int>(times.size()));
        std::string gaps;
        bool ok = true;
        for (size_t i = 1; i < times.size(); ++i) {
            int64_t gap = times[i] - times[i - 1];
            gaps += " " + std::to_string(gap);
            ok = ok && times[i - 1] >= 0 && gap >= ToInt(w[2]) && gap <= ToInt(w[3]);
        }
        if (!ok)
            Fail("%s requested at intervals of%s ms, expected %s..%s", w[1].c_str(), gaps.c_str(), w[2].c_str(),
                 w[3].c_str());
    } else if (op == "expect-frame-period") {
        // expect-frame-period <col> <row> <colour> <ms> <low> <high>: the cell's ball changes its frame every
        // low..high ms on average over the sampling time.
        NeedWords(w, 7);
        DWORD ms = static_cast<DWORD>(ToInt(w[4]));
        int32_t changes = CountFrameChanges(ToInt(w[1]), ToInt(w[2]), ToInt(w[3]), ms);
        int32_t period = changes > 0 ? static_cast<int32_t>(ms / changes) : -1;
        if (changes == 0 || period < ToInt(w[5]) || period > ToInt(w[6]))
            Fail("%d frame changes in %lu ms (period %d ms), expected a period of %s..%s ms", static_cast<int>(changes),
                 ms, static_cast<int>(period), w[5].c_str(), w[6].c_str());
        if (driver.trace) std::printf("        %d frame changes in %lu ms\n", static_cast<int>(changes), ms);
    } else if (op == "expect-help-text") {
        // expect-help-text "<text>": a help viewer window shows the text (in its page or another child).
        NeedWords(w, 2);
        DWORD start = GetTickCount();
        while (!AnyWindowShows(HelpClass, w[1])) {
            if (GetTickCount() - start > driver.timeoutMs)
                Fail("no help window shows \"%s\" (saw %s)", w[1].c_str(), HelpTextsSeen().c_str());
            Sleep(PollMs * 5);
        }
    } else if (op == "expect-no-help-text") {
        // expect-no-help-text "<text>": the help viewer is open and none of its windows shows the text.
        NeedWords(w, 2);
        if (TopLevelWindows(HelpClass).empty()) Fail("no help window");
        if (AnyWindowShows(HelpClass, w[1])) Fail("a help window shows \"%s\"", w[1].c_str());
    } else if (op == "dump-help") {
        // For writing a case: the classes and texts of the help viewer's windows.
        for (HWND top : TopLevelWindows(HelpClass)) {
            std::printf("help window \"%s\":\n", WindowText(top).c_str());
            Descendants all;
            EnumChildWindows(top, CollectDescendant, reinterpret_cast<LPARAM>(&all));
            for (HWND c : all.windows) {
                char name[64] = {};
                GetClassNameA(c, name, sizeof name);
                std::printf("  class %s, text \"%s\"\n", name, LongWindowText(c).substr(0, 200).c_str());
            }
        }
        std::fflush(stdout);
    } else if (op == "expect-no-help") {
        // expect-no-help [ms]: waits until no help viewer window is left on the display (at most ms, else the
        // timeout).
        DWORD limit = w.size() > 1 ? static_cast<DWORD>(ToInt(w[1])) : driver.timeoutMs;
        DWORD start = GetTickCount();
        while (!TopLevelWindows(HelpClass).empty()) {
            if (GetTickCount() - start > limit) Fail("the help viewer is still open");
            Sleep(PollMs);
        }
    } else if (op == "no-box-text") {
        // no-box-text "<text>" <ms>: no dialog of any process (a message box of the help viewer) shows the text
        // within the time.
        NeedWords(w, 3);
        DWORD start = GetTickCount();
        while (GetTickCount() - start < static_cast<DWORD>(ToInt(w[2]))) {
            if (AnyWindowShows(DialogClass, w[1])) Fail("a dialog shows \"%s\"", w[1].c_str());
            Sleep(PollMs * 5);
        }
    } else {
        return false;
    }
    return true;
}

// Setting up the case folder and checking the files the game wrote.
// Answers whether the command was one of these.
bool RunFileCommand(const std::vector<std::string>& w, const std::string& rest)
{
    const std::string& op = w[0];
    if (op == "timeout") {
        NeedWords(w, 2);
        driver.timeoutMs = static_cast<DWORD>(ToInt(w[1]));
    } else if (op == "skin") {
        NeedWords(w, 2);
        int32_t variant = SkinGood;
        if (w.size() > 2)
            variant = w[2] == "wrong-magic"     ? SkinWrongMagic
                      : w[2] == "wrong-version" ? SkinWrongVersion
                      : w[2] == "zero-pitch"    ? SkinZeroPitch
                      : w[2] == "truncated"     ? SkinTruncated
                      : w[2] == "large"         ? SkinLarge
                      : w[2] == "wide"          ? SkinWide
                                                : -1;
        if (variant < 0) Fail("unknown skin variant \"%s\"", w[2].c_str());
        WriteWholeFile(w[1], BuildTestSkin(variant));
    } else if (op == "file") {
        NeedWords(w, 2);
        // The text after the name, as it stands; nothing after it makes an empty file.
        size_t at = rest.find(w[1]) + w[1].size();
        std::string content = at < rest.size() ? rest.substr(at + 1) : std::string();
        WriteWholeFile(w[1], std::vector<uint8_t>(content.begin(), content.end()));
    } else if (op == "ini") {
        NeedWords(w, 3);
        // "@cxfull+N" / "@cyfull+N": the full-screen client size plus N, the limits of a stored position.
        std::string value = w[2];
        if (value.compare(0, 7, "@cxfull") == 0 || value.compare(0, 7, "@cyfull") == 0) {
            int32_t size = GetSystemMetrics(value[1] == 'c' && value[2] == 'x' ? SM_CXFULLSCREEN : SM_CYFULLSCREEN);
            value = std::to_string(size + (value.size() > 7 ? ToInt(value.substr(7)) : 0));
        }
        if (!SetIniField(&driver.ini, w[1], value))
            Fail("cannot set settings field \"%s\" to \"%s\"", w[1].c_str(), w[2].c_str());
    } else if (op == "ini-row") {
        NeedWords(w, 3);
        if (!SetSlotRow(&driver.ini, ToInt(w[1]), w[2])) Fail("bad slot row \"%s\"", w[2].c_str());
    } else if (op == "ini-write") {
        NeedWords(w, 2);
        WriteWholeFile(w[1], EncodeIniFixture(driver.ini, w.size() > 2 && w[2] == "tampered"));
    } else if (op == "history-write") {
        // history-write <file> <games>: a history of that many games (driver/history_fixture.h).
        NeedWords(w, 3);
        WriteWholeFile(w[1], BuildHistoryFixture(ToInt(w[2])));
    } else if (op == "write-bytes") {
        // write-bytes <file> <offset> <hex byte>...: patches a file (made or lengthened as needed).
        NeedWords(w, 4);
        bool exists = false;
        std::vector<uint8_t> bytes = ReadWholeFile(w[1], &exists);
        size_t at = static_cast<size_t>(ToInt(w[2]));
        for (size_t i = 3; i < w.size(); ++i, ++at) {
            if (bytes.size() <= at) bytes.resize(at + 1);
            bytes[at] = static_cast<uint8_t>(ToInt("0x" + w[i]));
        }
        WriteWholeFile(w[1], bytes);
    } else if (op == "expect-file-size") {
        NeedWords(w, 3);
        // The program may still be writing it (a dialog it returned to was on the screen all along): the
        // file is given the driver's usual time to come to that size.
        bool exists = false;
        std::vector<uint8_t> bytes = ReadWholeFile(w[1], &exists);
        for (DWORD waited = 0;
             (!exists || static_cast<int32_t>(bytes.size()) != ToInt(w[2])) && waited < DefaultTimeoutMs;
             waited += 50) {
            Sleep(50);
            bytes = ReadWholeFile(w[1], &exists);
        }
        if (!exists) Fail("%s does not exist", w[1].c_str());
        if (static_cast<int32_t>(bytes.size()) != ToInt(w[2]))
            Fail("%s holds %d bytes, expected %s", w[1].c_str(), static_cast<int>(bytes.size()), w[2].c_str());
    } else if (op == "expect-file-text") {
        // expect-file-text <file> "<text>": the file holds the text and then at most a line end.
        NeedWords(w, 3);
        bool exists = false;
        std::vector<uint8_t> bytes = ReadWholeFile(w[1], &exists);
        std::string text(bytes.begin(), bytes.end());
        if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) text.resize(text.size() - 2);
        if (!exists || text != w[2])
            Fail("%s holds \"%s\", expected \"%s\"", w[1].c_str(), exists ? text.c_str() : "(no file)", w[2].c_str());
    } else if (op == "logpixels") {
        // logpixels <dpi>: games started from now on see a screen of that DPI (put back when the case ends).
        NeedWords(w, 2);
        SetDpi(static_cast<DWORD>(ToInt(w[1])));
    } else if (op == "expect-no-file") {
        NeedWords(w, 2);
        bool exists = false;
        ReadWholeFile(w[1], &exists);
        if (exists) Fail("%s exists", w[1].c_str());
    } else if (op == "expect-number") {
        // expect-number <file> <offset> <size 1|2|4> <low> [high]: a little-endian unsigned field.
        NeedWords(w, 5);
        bool exists = false;
        std::vector<uint8_t> bytes = ReadWholeFile(w[1], &exists);
        size_t at = static_cast<size_t>(ToInt(w[2]));
        size_t size = static_cast<size_t>(ToInt(w[3]));
        if (size != 1 && size != 2 && size != 4) Fail("a field is 1, 2 or 4 bytes");
        if (!exists || bytes.size() < at + size)
            Fail("%s holds no %d bytes at %d", w[1].c_str(), static_cast<int>(size), static_cast<int>(at));
        uint32_t value = 0;
        for (size_t i = size; i-- > 0;) value = value << 8 | bytes[at + i];
        int64_t low = std::strtoll(w[4].c_str(), nullptr, 0);
        int64_t high = w.size() > 5 ? std::strtoll(w[5].c_str(), nullptr, 0) : low;
        if (value < low || value > high)
            Fail("%s: %lu at offset %s, expected %s..%s", w[1].c_str(), static_cast<unsigned long>(value), w[2].c_str(),
                 w[4].c_str(), w.size() > 5 ? w[5].c_str() : w[4].c_str());
    } else if (op == "remember-file") {
        NeedWords(w, 2);
        bool exists = false;
        driver.remembered = ReadWholeFile(w[1], &exists);
        if (!exists) Fail("%s does not exist", w[1].c_str());
    } else if (op == "expect-file-unchanged") {
        NeedWords(w, 2);
        bool exists = false;
        if (ReadWholeFile(w[1], &exists) != driver.remembered) Fail("%s changed", w[1].c_str());
    } else if (op == "expect-ini") {
        NeedWords(w, 4);
        // "@date" stands for today's date word: day + 100 * month, UTC.
        std::string expected = w[3];
        if (expected == "@date") {
            SYSTEMTIME now;
            GetSystemTime(&now);
            expected = std::to_string(now.wDay + 100 * now.wMonth);
        }
        ExpectIniField(w[1], w[2], expected);
    } else if (op == "expect-ini-window") {
        NeedWords(w, 2);
        ExpectIniField(w[1], "windowx", std::to_string(driver.windowRect.left));
        ExpectIniField(w[1], "windowy", std::to_string(driver.windowRect.top));
    } else if (op == "watch") {
        StartWatch();
    } else if (op == "expect-writes") {
        NeedWords(w, 3);
        DrainWatch(SettleMs);
        int32_t count = CountCompletedWrites(w[1]);
        if (count != ToInt(w[2])) {
            std::string seen;
            for (const std::string& e : driver.watchEvents) seen += " " + e;
            Fail("%s written %d times, expected %s (changes:%s)", w[1].c_str(), static_cast<int>(count), w[2].c_str(),
                 seen.c_str());
        }
    } else {
        return false;
    }
    return true;
}

// Starting, driving and ending the game.
// Answers whether the command was one of these.
bool RunGameCommand(const std::vector<std::string>& w, const std::string& rest)
{
    const std::string& op = w[0];
    if (op == "launch") {
        Launch("", rest);
    } else if (op == "launch-at") {
        NeedWords(w, 2);
        size_t tailAt = rest.find(w[1]) + w[1].size();
        Launch(w[1], tailAt < rest.size() ? rest.substr(tailAt + 1) : std::string());
    } else if (op == "window") {
        WaitForMainWindow();
    } else if (op == "window-shown") {
        // Only that the window is visible, whatever it shows (a skin that is not the test skin's picture).
        DWORD start = GetTickCount();
        while (!(driver.window = FindGameWindow(MainClass, MainTitle))) {
            if (!GameAlive()) Fail("the game ended before its window was shown");
            if (GetTickCount() - start > driver.timeoutMs)
                Fail("no visible window of class %s titled %s", MainClass, MainTitle);
            Sleep(PollMs);
        }
    } else if (op == "click") {
        NeedWords(w, 3);
        PostClick(ZoomedCentre(CellCenterX(ToInt(w[1]))), ZoomedCentre(CellCenterY(ToInt(w[2]))));
    } else if (op == "mouse-click") {
        NeedWords(w, 3);
        MouseClicks(ZoomedCentre(CellCenterX(ToInt(w[1]))), ZoomedCentre(CellCenterY(ToInt(w[2]))),
                    w.size() > 3 ? ToInt(w[3]) : 1);
    } else if (op == "click-at") {
        NeedWords(w, 3);
        PostClick(ToInt(w[1]), ToInt(w[2]));
    } else if (op == "command") {
        NeedWords(w, 2);
        NeedWindow();
        PostMessageA(driver.window, WM_COMMAND, static_cast<WPARAM>(static_cast<uint16_t>(ToInt(w[1]))), 0);
    } else if (op == "key") {
        NeedWords(w, 2);
        PressChord(w[1]);
    } else if (op == "close") {
        NeedWindow();
        PostMessageA(driver.window, WM_CLOSE, 0, 0);
    } else if (op == "close-box") {
        NeedWindow();
        PostMessageA(driver.window, WM_SYSCOMMAND, SC_CLOSE, 0);
    } else if (op == "cover") {
        NeedWords(w, 2);
        CoverClient(static_cast<DWORD>(ToInt(w[1])));
    } else if (op == "minimize-restore") {
        NeedWindow();
        ShowWindow(driver.window, SW_MINIMIZE);
        Sleep(SettleMs);
        if (!IsIconic(driver.window)) Fail("the window did not minimise");
        ShowWindow(driver.window, SW_RESTORE);
    } else if (op == "sleep") {
        NeedWords(w, 2);
        Sleep(static_cast<DWORD>(ToInt(w[1])));
    } else if (op == "settle") {
        Settle();
    } else if (op == "move-window") {
        // move-window <x> <y>: puts the window's top-left corner there (off the screen too).
        NeedWords(w, 3);
        NeedWindow();
        SetWindowPos(driver.window, nullptr, ToInt(w[1]), ToInt(w[2]), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    } else if (op == "screenshot") {
        NeedWords(w, 2);
        WriteScreenshot(w[1]);
    } else if (op == "remember-window") {
        NeedWindow();
        GetWindowRect(driver.window, &driver.windowRect);
    } else if (op == "exit") {
        NeedWords(w, 2);
        WaitForExit(ToInt(w[1]));
    } else {
        return false;
    }
    return true;
}

// Checking what the window shows.
// Answers whether the command was one of these.
bool RunScreenCommand(const std::vector<std::string>& w)
{
    const std::string& op = w[0];
    if (op == "expect-window-at") {
        NeedWords(w, 3);
        NeedWindow();
        RECT outer;
        GetWindowRect(driver.window, &outer);
        if (outer.left != ToInt(w[1]) || outer.top != ToInt(w[2]))
            Fail("the window stands at %ld, %ld, expected %s, %s", outer.left, outer.top, w[1].c_str(), w[2].c_str());
    } else if (op == "expect-no-window") {
        if (FindGameWindow(MainClass, MainTitle)) Fail("the main window is visible");
    } else if (op == "expect-window-size") {
        NeedWords(w, 3);
        NeedWindow();
        RECT client;
        GetClientRect(driver.window, &client);
        if (client.right != ToInt(w[1]) || client.bottom != ToInt(w[2]))
            Fail("client area %ldx%ld, expected %sx%s", client.right, client.bottom, w[1].c_str(), w[2].c_str());
    } else if (op == "expect-row") {
        NeedWords(w, 3);
        int32_t row = ToInt(w[1]);
        std::string pattern = w[2];
        WaitForScreen(("board row " + w[1] + " \"" + pattern + "\"").c_str(),
                      [&](const Capture& cap) { return RowMatches(RowText(cap, row), pattern); },
                      [&](const Capture& cap) { return "\"" + RowText(cap, row) + "\""; });
    } else if (op == "expect-count") {
        NeedWords(w, 3);
        const std::string& kind = w[1];
        int32_t expected = ToInt(w[2]);
        auto count = [&](const Capture& cap) {
            int32_t n = 0;
            for (int32_t row = 0; row < SkinBoardCells; ++row)
                for (int32_t col = 0; col < SkinBoardCells; ++col) n += CellMatchesKind(CellChar(cap, col, row), kind);
            return n;
        };
        if (kind != "balls" && kind != "markers" && kind != "empty")
            Fail("unknown kind of cell \"%s\" (balls, markers, empty)", kind.c_str());
        WaitForScreen(("cells with " + kind).c_str(), [&](const Capture& cap) { return count(cap) == expected; },
                      [&](const Capture& cap) { return std::to_string(count(cap)); });
    } else if (op == "expect-zoom") {
        // expect-zoom <z>: the client area is the test skin's picture times z, every pixel a sharp z x z
        // square; later reads and cell clicks are at that zoom.
        NeedWords(w, 2);
        NeedWindow();
        driver.zoom = ToInt(w[1]);
        int32_t z = driver.zoom;
        WaitForScreen(
            ("the window at zoom " + w[1]).c_str(),
            [&](const Capture& cap) {
                return cap.width == SkinWidth && cap.height == SkinHeight && PixelAt(cap, 1, 1) == SkinBackgroundColor;
            },
            [&](const Capture& cap) {
                return std::to_string(cap.width * z) + "x" + std::to_string(cap.height * z) + " client pixels";
            });
    } else if (op == "expect-cursor" || op == "expect-no-cursor") {
        // expect-cursor <col> <row>: that cell, and no other, shows the keyboard's cursor; expect-no-cursor: none.
        std::string expected = "none";
        if (op == "expect-cursor") {
            NeedWords(w, 3);
            expected = std::to_string(ToInt(w[1])) + "," + std::to_string(ToInt(w[2]));
        }
        WaitForScreen(("the cursor on " + expected).c_str(),
                      [&](const Capture& cap) { return FramedCells(cap) == expected; },
                      [&](const Capture& cap) { return "the cursor on " + FramedCells(cap); });
    } else if (op == "expect-pixel") {
        // expect-pixel <x> <y> <0xRRGGBB>: a client pixel (a skin pixel at the case's zoom).
        NeedWords(w, 4);
        int32_t x = ToInt(w[1]), y = ToInt(w[2]);
        uint32_t rgb = static_cast<uint32_t>(std::strtoul(w[3].c_str(), nullptr, 0));
        WaitForScreen(("pixel " + w[1] + "," + w[2]).c_str(),
                      [&](const Capture& cap) { return PixelAt(cap, x, y) == rgb; },
                      [&](const Capture& cap) {
                          char text[32];
                          std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(PixelAt(cap, x, y)));
                          return std::string(text);
                      });
    } else if (op == "expect-jumping") {
        NeedWords(w, 3);
        int32_t col = ToInt(w[1]), row = ToInt(w[2]);
        WaitForScreen(
            "a jumping ball", [&](const Capture& cap) { return CellChar(cap, col, row) == 'j'; },
            [&](const Capture& cap) { return std::string(1, CellChar(cap, col, row)); });
    } else if (op == "expect-score" || op == "expect-best" || op == "expect-type") {
        NeedWords(w, 2);
        int32_t expected = ToInt(w[1]);
        int32_t (*read)(const Capture&) = op == "expect-score"  ? ReadScore
                                          : op == "expect-best" ? ReadBest
                                                                : ReadGameType;
        WaitForScreen(
            op.c_str() + 7, [&](const Capture& cap) { return read(cap) == expected; },
            [&](const Capture& cap) { return std::to_string(read(cap)); });
    } else if (op == "expect-clock") {
        NeedWords(w, 3);
        int32_t low = ToInt(w[1]), high = ToInt(w[2]);
        WaitForScreen(
            "clock seconds in range",
            [&](const Capture& cap) {
                int32_t s = ReadClock(cap);
                return s >= low && s <= high;
            },
            [&](const Capture& cap) { return std::to_string(ReadClock(cap)); });
    } else if (op == "expect-clock-steady") {
        NeedWords(w, 2);
        int32_t before = ReadClock(CaptureSkin());
        Sleep(static_cast<DWORD>(ToInt(w[1])));
        int32_t after = ReadClock(CaptureSkin());
        if (before < 0 || after != before)
            Fail("the clock went from %d to %d seconds", static_cast<int>(before), static_cast<int>(after));
    } else if (op == "expect-preview") {
        NeedWords(w, 2);
        WaitForScreen(
            "top preview", [&](const Capture& cap) { return RowMatches(ReadPreview(cap), w[1]); },
            [&](const Capture& cap) { return "\"" + ReadPreview(cap) + "\""; });
    } else {
        return false;
    }
    return true;
}

// The screen pixels of a window's client area that show exactly rgb (the screen as it stands, so the
// window must be on top).
int32_t CountControlColour(HWND control, uint32_t rgb)
{
    RECT client;
    if (!GetClientRect(control, &client) || client.right <= 0 || client.bottom <= 0) return 0;
    POINT origin{0, 0};
    ClientToScreen(control, &origin);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = -client.bottom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    int32_t count = 0;
    if (bitmap && bits) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, client.right, client.bottom, screen, origin.x, origin.y, SRCCOPY);
        GdiFlush();
        const uint32_t* p = static_cast<const uint32_t*>(bits);
        for (LONG i = 0; i < client.right * client.bottom; ++i) count += (p[i] & 0xFFFFFF) == rgb ? 1 : 0;
        SelectObject(memory, old);
    }
    if (bitmap) DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return count;
}

// Dialogs and message boxes.
// Answers whether the command was one of these.
bool RunDialogCommand(const std::vector<std::string>& w)
{
    const std::string& op = w[0];
    if (op == "dialog") {
        NeedWords(w, 2);
        WaitForDialog(w[1]);
    } else if (op == "no-dialog") {
        NeedWords(w, 3);
        DWORD start = GetTickCount();
        while (GetTickCount() - start < static_cast<DWORD>(ToInt(w[2]))) {
            if (FindGameWindow(DialogClass, w[1].c_str())) Fail("a dialog \"%s\" appeared", w[1].c_str());
            Sleep(PollMs);
        }
    } else if (op == "dialog-has-text") {
        NeedWords(w, 2);
        NeedDialog();
        if (!HasChildText(driver.dialog, w[1]))
            Fail("the dialog shows %s, not \"%s\"", JoinedChildTexts(driver.dialog).c_str(), w[1].c_str());
    } else if (op == "expect-dialog-fits") {
        NeedDialog();
        ExpectDialogFits();
    } else if (op == "expect-labels-whole") {
        NeedDialog();
        CheckDialogLabels(false);
    } else if (op == "dump-labels") {
        // For writing cases and layouts: each text's needed and given room in pixels.
        NeedDialog();
        std::printf("dialog \"%s\":\n", WindowText(driver.dialog).c_str());
        CheckDialogLabels(true);
    } else if (op == "dump-dialog") {
        // For writing cases: lists the current dialog's controls.
        NeedDialog();
        std::printf("dialog \"%s\":\n", WindowText(driver.dialog).c_str());
        EnumChildWindows(driver.dialog, PrintChild, 0);
        std::fflush(stdout);
    } else if (op == "dialog-text") {
        NeedWords(w, 3);
        NeedDialog();
        HWND control = GetDlgItem(driver.dialog, ToInt(w[1]));
        if (!control) Fail("the dialog has no control %s", w[1].c_str());
        // Further texts are accepted alternatives (a time that may have ticked on by a second).
        std::string seen = WindowText(InnerEdit(control));
        bool any = false;
        for (size_t i = 2; i < w.size(); ++i) any = any || seen == w[i];
        if (!any) Fail("control %s shows \"%s\", expected \"%s\"", w[1].c_str(), seen.c_str(), w[2].c_str());
    } else if (op == "dialog-select") {
        // dialog-select <id> <index>: chooses a list's item as a click on it does, and tells the dialog.
        NeedWords(w, 3);
        NeedDialog();
        HWND control = GetDlgItem(driver.dialog, ToInt(w[1]));
        if (!control) Fail("the dialog has no control %s", w[1].c_str());
        DWORD_PTR result = 0;
        SendMessageTimeoutA(control, CB_SETCURSEL, static_cast<WPARAM>(ToInt(w[2])), 0, SMTO_ABORTIFHUNG, 2000,
                            &result);
        PostMessageA(driver.dialog, WM_COMMAND, MAKEWPARAM(ToInt(w[1]), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(control));
    } else if (op == "expect-control-colour") {
        // expect-control-colour <id> <0xRRGGBB> <low> [high]: how many screen pixels of the current dialog's
        // control show exactly that colour (a picture's bars and lines), polled until it holds.
        NeedWords(w, 4);
        NeedDialog();
        HWND control = GetDlgItem(driver.dialog, ToInt(w[1]));
        if (!control) Fail("the dialog has no control %s", w[1].c_str());
        uint32_t rgb = static_cast<uint32_t>(std::strtoul(w[2].c_str(), nullptr, 0));
        int32_t low = ToInt(w[3]);
        int32_t high = w.size() > 4 ? ToInt(w[4]) : INT32_MAX;
        DWORD start = GetTickCount();
        for (;;) {
            int32_t seen = CountControlColour(control, rgb);
            if (seen >= low && seen <= high) break;
            if (GetTickCount() - start > driver.timeoutMs)
                Fail("control %s shows %d pixels of %s, expected %s..%s", w[1].c_str(), static_cast<int>(seen),
                     w[2].c_str(), w[3].c_str(), w.size() > 4 ? w[4].c_str() : "");
            Sleep(PollMs);
        }
    } else if (op == "dialog-set") {
        NeedWords(w, 3);
        NeedDialog();
        HWND control = GetDlgItem(driver.dialog, ToInt(w[1]));
        if (!control) Fail("the dialog has no control %s", w[1].c_str());
        control = InnerEdit(control);
        DWORD_PTR result = 0;
        SendMessageTimeoutA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(w[2].c_str()), SMTO_ABORTIFHUNG, 2000,
                            &result);
    } else if (op == "dialog-press") {
        NeedWords(w, 2);
        NeedDialog();
        int32_t id = ToInt(w[1]);
        HWND control = GetDlgItem(driver.dialog, id);
        PostMessageA(driver.dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
    } else if (op == "dialog-gone") {
        NeedDialog();
        DWORD start = GetTickCount();
        while (IsWindow(driver.dialog) && IsWindowVisible(driver.dialog)) {
            if (GetTickCount() - start > driver.timeoutMs) Fail("the dialog is still open");
            Sleep(PollMs);
        }
        driver.dialog = nullptr;
    } else {
        return false;
    }
    return true;
}

// Where Wine finds the host's chmod (drive Z: is the host's root) and its own session tool.
constexpr char HostChmod[] = "Z:\\bin\\chmod";
constexpr char WinebootExe[] = "C:\\windows\\system32\\wineboot.exe";

// Sets a folder of the case folder to mode (555: nobody may add or replace a file in it) and checks that
// the game would find it so. The Wine server opens the files, so it must run without root's override.
void SetFolderMode(const std::string& folder, const char* mode, bool takesFiles)
{
    std::string unixFolder = folder;
    for (char& c : unixFolder)
        if (c == '\\') c = '/';
    if (StartHostProgram(HostChmod, std::string("chmod ") + mode + " " + unixFolder) != 0)
        Fail("cannot run %s on %s", HostChmod, folder.c_str());
    DWORD start = GetTickCount();
    while (FolderTakesNewFiles(folder) != takesFiles && GetTickCount() - start < driver.timeoutMs) Sleep(PollMs);
    if (FolderTakesNewFiles(folder) != takesFiles)
        Fail("%s %s new files after chmod %s%s", folder.c_str(), takesFiles ? "refuses" : "still takes", mode,
             takesFiles ? "" : " (does the Wine server run with root's override? see wine_display.sh)");
}

// The session, a crash, and a second copy of the game. Answers whether the command was one of these.
bool RunSessionCommand(const std::vector<std::string>& w)
{
    const std::string& op = w[0];
    if (op == "read-only" || op == "writable") {
        NeedWords(w, 2);
        SetFolderMode(w[1], op == "read-only" ? "555" : "755", op == "writable");
    } else if (op == "end-session") {
        // Log-off as Wine does it: every window is asked, then told, that the session ends.
        if (RunAndWait(WinebootExe, "wineboot --end-session", driver.timeoutMs) != 0)
            Fail("wineboot --end-session did not finish");
    } else if (op == "kill") {
        // The game ends as in a crash or a kill from outside: nothing of it runs any more.
        if (!driver.launched) Fail("the game was not started");
        TerminateProcess(driver.game.hProcess, StoppedExitCode);
        WaitForSingleObject(driver.game.hProcess, driver.timeoutMs);
        CloseHandle(driver.game.hProcess);
        CloseHandle(driver.game.hThread);
        driver.launched = false;
        driver.window = nullptr;
        driver.dialog = nullptr;
    } else if (op == "swap-game") {
        // The current game is put aside and the one put aside before (none at first) becomes current, so
        // "launch" after the first swap starts a second copy.
        std::swap(driver.game, driver.spareGame);
        std::swap(driver.launched, driver.spareLaunched);
        std::swap(driver.window, driver.spareWindow);
        driver.dialog = nullptr;
        // Its window comes to the top, where the screen checks read it and the keys go.
        if (driver.window) {
            SetWindowPos(driver.window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            SetForegroundWindow(driver.window);
        }
    } else {
        return false;
    }
    return true;
}

void RunCommand(const std::vector<std::string>& w, const std::string& rest)
{
    if (!RunFileCommand(w, rest) && !RunGameCommand(w, rest) && !RunScreenCommand(w) && !RunDialogCommand(w) &&
        !RunProbeCommand(w) && !RunSessionCommand(w))
        Fail("unknown command \"%s\"", w[0].c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::printf("usage: orvanta_driver case-file (run in the case's folder, beside orvanta.exe)\n");
        return 2;
    }
    driver.casePath = argv[1];
    driver.timeoutMs = DefaultTimeoutMs;
    driver.zoom = 1;
    ResetIniFixture(&driver.ini);
    std::ifstream in(argv[1]);
    if (!in) Fail("cannot read the case file");
    // E2E_TRACE=1 prints each command with the time it started, to see where a case spends its time.
    driver.trace = std::getenv("E2E_TRACE") != nullptr;
    const DWORD caseStart = GetTickCount();
    std::string text;
    while (std::getline(in, text)) {
        ++driver.line;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        std::vector<std::string> words = SplitWords(text);
        if (words.empty() || words[0][0] == '#') continue;
        size_t restAt = text.find(words[0]) + words[0].size();
        while (restAt < text.size() && text[restAt] == ' ') ++restAt;
        if (driver.trace)
            std::printf("%6lu ms  %d: %s\n", GetTickCount() - caseStart, static_cast<int>(driver.line), text.c_str());
        RunCommand(words, text.substr(restAt));
    }
    if (GameAlive() || driver.spareLaunched) Fail("the case ended with the game still running (end it with \"exit\")");
    RestoreDpi();
    std::printf("%s: passed\n", driver.casePath.c_str());
    return 0;
}

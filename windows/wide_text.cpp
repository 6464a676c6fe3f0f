// wide_text.cpp: UTF-8 to UTF-16 (and on to the ANSI code page) through the system's conversions.
#include "windows/wide_text.h"

#include <windows.h>

// Converts in two calls, the first without a buffer to learn the length, the second to fill a
// string of that size; AnsiText reaches the code page by way of WideText's UTF-16.
std::wstring WideText(const std::string& text)
{
    if (text.empty()) return std::wstring();
    const int size = static_cast<int>(text.size());
    // With an explicit size no terminator is counted: the two bytes C3 A9 give a length of 1.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    if (length <= 0) return std::wstring();
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, &wide[0], length);
    return wide;
}

std::string AnsiText(const std::string& text)
{
    const std::wstring wide = WideText(text);
    if (wide.empty()) return std::string();
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return std::string();
    std::string ansi(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), size, &ansi[0], length, nullptr, nullptr);
    return ansi;
}

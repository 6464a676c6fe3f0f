// late_functions.cpp: loading a system library on the first use of one of its functions.
#include "windows/late_functions.h"

#include <cstring>

namespace {

// The libraries are loaded by their full path in the system folder: by a bare name the search would
// also look in the program's folder and in the current directory, which the file dialogs move, so a
// file there could be loaded in place of Windows' own.
HMODULE LoadSystemLibrary(const char* fileName)
{
    char path[MAX_PATH];
    UINT length = GetSystemDirectoryA(path, MAX_PATH);
    size_t nameLength = std::strlen(fileName);
    // A folder that does not fit, with the backslash, the name and its NUL, loads nothing.
    if (length == 0 || length + 1 + nameLength + 1 > MAX_PATH) {
        return nullptr;
    }
    path[length] = '\\';
    std::memcpy(path + length + 1, fileName, nameLength + 1);
    return LoadLibraryA(path);
}

}  // namespace

FARPROC FindLateFunction(LateFunction* function)
{
    if (function->looked) {
        return function->address;
    }
    // Looked for once: a library that is missing now stays missing, and a failed load is not worth
    // repeating at every sound. A loaded library stays for the run (never freed): a sound plays on
    // after the call that started it, and its functions are wanted again at any time.
    function->looked = 1;
    HMODULE library = LoadSystemLibrary(function->library);
    function->address = library != nullptr ? GetProcAddress(library, function->name) : nullptr;
    return function->address;
}

// host_tools.cpp: starting a program (waiting for a Windows one), and probing whether a folder takes new files.
#include "tests/e2e/driver/host_tools.h"

#include <windows.h>

#include <vector>

namespace {

bool Start(const std::string& path, const std::string& commandLine, PROCESS_INFORMATION* process)
{
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    return CreateProcessA(path.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, process) !=
           0;
}

}  // namespace

int32_t RunAndWait(const std::string& path, const std::string& commandLine, uint32_t timeoutMs)
{
    PROCESS_INFORMATION process{};
    if (!Start(path, commandLine, &process)) return 1;
    DWORD waited = WaitForSingleObject(process.hProcess, timeoutMs);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return waited == WAIT_OBJECT_0 ? 0 : 1;
}

int32_t StartHostProgram(const std::string& path, const std::string& commandLine)
{
    PROCESS_INFORMATION process{};
    if (!Start(path, commandLine, &process)) return 1;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}

bool FolderTakesNewFiles(const std::string& folder)
{
    // A name of its own each time: a probe made just before the folder turned read-only cannot be removed
    // any more, and must not make a later probe fail.
    static int32_t probes;
    std::string probe = folder + "\\write-probe-" + std::to_string(++probes) + ".tmp";
    HANDLE file = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    DeleteFileA(probe.c_str());
    return true;
}

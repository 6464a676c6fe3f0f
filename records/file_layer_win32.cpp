// file_layer_win32.cpp: the file layer over the Windows file calls, for the program itself.
#include "records/file_layer.h"

#include <cstdio>

#include <windows.h>

namespace {
// Implements the file operations on Win32 handles, with null in FileHandle meaning no open file.
// FileReplace fills a neighbouring file chunk by chunk, flushes and closes it, then moves it over
// the target, so the old content stays until the new is complete. WriteChunk counts calls across
// replacements until SetFailingWrite starts the count again.
int32_t writeCalls;
int32_t failingWriteNumber;

constexpr const char* NewFileSuffix = ".new";
constexpr int32_t NewPathSize = 1100;

// One write call, counted for the test seam; a short write counts as a failure.
bool WriteChunk(HANDLE file, const uint8_t* data, int32_t count)
{
    writeCalls++;
    if (failingWriteNumber != 0 && writeCalls == failingWriteNumber) return false;
    DWORD done = 0;
    return WriteFile(file, data, static_cast<DWORD>(count), &done, nullptr) && done == static_cast<DWORD>(count);
}
}

void SetFailingWrite(int32_t number)
{
    failingWriteNumber = number;
    writeCalls = 0;
}

int32_t FileOpenRead(const char* path, FileHandle* file)
{
    file->handle = nullptr;
    if (!path) return 1;
    HANDLE handle = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // CreateFileA reports failure with INVALID_HANDLE_VALUE, which is not null; returning here
    // keeps the null set above, which the other functions test for.
    if (handle == INVALID_HANDLE_VALUE) return 1;
    file->handle = handle;
    return 0;
}

int32_t FileRead(FileHandle* file, void* buffer, int32_t count)
{
    if (!file->handle || count <= 0) return 0;
    DWORD done = 0;
    // A failed read gives 0, just as the end of the file does.
    if (!ReadFile(static_cast<HANDLE>(file->handle), buffer, static_cast<DWORD>(count), &done, nullptr)) return 0;
    return static_cast<int32_t>(done);
}

int32_t FileSize(FileHandle* file)
{
    if (!file->handle) return -1;
    DWORD high = 0;
    DWORD low = GetFileSize(static_cast<HANDLE>(file->handle), &high);
    // INVALID_FILE_SIZE can also be the true low half of a large size, so only the last error
    // tells the two apart.
    if (low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) return -1;
    if (high != 0 || low > static_cast<DWORD>(INT32_MAX)) return INT32_MAX;
    return static_cast<int32_t>(low);
}

void FileClose(FileHandle* file)
{
    if (file->handle) CloseHandle(static_cast<HANDLE>(file->handle));
    file->handle = nullptr;
}

int32_t FileReplace(const char* path, const void* data, int32_t length)
{
    if (!path || length < 0) return 1;
    char newPath[NewPathSize];
    int32_t written = std::snprintf(newPath, sizeof newPath, "%s%s", path, NewFileSuffix);
    if (written < 0 || written >= NewPathSize) return 1;

    // CREATE_ALWAYS empties a new file left over from an interrupted run.
    HANDLE file = CreateFileA(newPath, GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    bool whole = true;
    // With length 0 the loop is skipped, data is not read, and the target becomes an empty file.
    for (int32_t done = 0; whole && done < length; done += FileWriteChunk) {
        int32_t count = length - done < FileWriteChunk ? length - done : FileWriteChunk;
        whole = WriteChunk(file, bytes + done, count);
    }
    whole = FlushFileBuffers(file) && whole;
    // Closed even when a write failed, and before the move: the handle does not share delete
    // access, so an open file could be neither moved nor deleted.
    whole = CloseHandle(file) && whole;
    // Write-through makes the call return only once the move itself is on disk.
    if (whole && MoveFileExA(newPath, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return 0;
    DeleteFileA(newPath);
    return 1;
}

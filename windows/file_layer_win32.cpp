// file_layer_win32.cpp: the file layer over the Windows file calls, for the program itself.
#include "records/file_layer.h"

#include <windows.h>

// Returns 0 on success and 1 on failure. The handle is cleared first, so after a failed open
// FileRead gives 0 and FileClose does nothing.
int32_t FileOpenRead(const char* path, FileHandle* file)
{
    file->handle = nullptr;
    if (!path) return 1;
    HANDLE handle =
        CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // CreateFileA reports failure as INVALID_HANDLE_VALUE, not null, while the other functions
    // here test for null.
    if (handle == INVALID_HANDLE_VALUE) return 1;
    file->handle = handle;
    return 0;
}

// Returns the bytes read, which may be fewer than count; 0 stands for end of file, a failed read,
// a closed file or a count of 0 or less.
int32_t FileRead(FileHandle* file, void* buffer, int32_t count)
{
    if (!file->handle || count <= 0) return 0;
    DWORD done = 0;
    if (!ReadFile(static_cast<HANDLE>(file->handle), buffer, static_cast<DWORD>(count), &done, nullptr)) return 0;
    return static_cast<int32_t>(done);
}

void FileClose(FileHandle* file)
{
    if (file->handle) CloseHandle(static_cast<HANDLE>(file->handle));
    file->handle = nullptr;
}

// CREATE_ALWAYS empties a file that already exists under this name.
int32_t FileCreateNew(const char* path, FileHandle* file)
{
    HANDLE handle =
        CreateFileA(path, GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    file->handle = handle == INVALID_HANDLE_VALUE ? nullptr : handle;
    return file->handle ? 0 : 1;
}

// A short write counts as a failure.
int32_t FileWrite(FileHandle* file, const void* data, int32_t count)
{
    if (!file->handle || count < 0) return 1;
    DWORD done = 0;
    BOOL wrote = WriteFile(static_cast<HANDLE>(file->handle), data, static_cast<DWORD>(count), &done, nullptr);
    return wrote && done == static_cast<DWORD>(count) ? 0 : 1;
}

// Flushes, then closes. The file is closed whatever the result, so a later FileClose finds null
// and does nothing.
int32_t FileCommit(FileHandle* file)
{
    HANDLE handle = static_cast<HANDLE>(file->handle);
    if (!handle) return 1;
    file->handle = nullptr;
    bool whole = FlushFileBuffers(handle) != 0;
    // CloseHandle stands first in the && so that it runs even when the flush failed.
    whole = CloseHandle(handle) && whole;
    return whole ? 0 : 1;
}

// Replaces an existing target, and returns only once the move has reached the disk.
int32_t FileMoveOver(const char* from, const char* to)
{
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ? 0 : 1;
}

void FileDelete(const char* path) { DeleteFileA(path); }

// file_layer_posix.cpp: the file layer over stdio, fsync and rename, for the native build and the browser.
#include "records/file_layer.h"

#include <cstdio>

#include <unistd.h>

int32_t FileOpenRead(const char* path, FileHandle* file)
{
    // A null path leaves a null handle and returns 1, and FileRead and FileClose both accept that
    // handle.
    file->handle = path ? std::fopen(path, "rb") : nullptr;
    return file->handle ? 0 : 1;
}

int32_t FileRead(FileHandle* file, void* buffer, int32_t count)
{
    // Returns the bytes read: 0 can mean no handle, end of file or an error.
    if (!file->handle || count <= 0) return 0;
    return static_cast<int32_t>(std::fread(buffer, 1, static_cast<size_t>(count), static_cast<FILE*>(file->handle)));
}

void FileClose(FileHandle* file)
{
    if (file->handle) std::fclose(static_cast<FILE*>(file->handle));
    file->handle = nullptr;
}

int32_t FileCreateNew(const char* path, FileHandle* file)
{
    file->handle = std::fopen(path, "wb");
    return file->handle ? 0 : 1;
}

namespace {

// The test seam's count of write calls and the one to fail (0 = none).
struct WriteFault {
    int32_t calls;
    int32_t failing;
};
WriteFault writeFault;

}  // namespace

void SetFailingWrite(int32_t number)
{
    // The count restarts here, so 3 fails the third FileWrite after this call, whichever file it
    // is for.
    writeFault.failing = number;
    writeFault.calls = 0;
}

int32_t FileWrite(FileHandle* file, const void* data, int32_t count)
{
    writeFault.calls++;
    if (writeFault.failing != 0 && writeFault.calls == writeFault.failing) return 1;
    FILE* stream = static_cast<FILE*>(file->handle);
    if (!stream || count < 0) return 1;
    // A partial write counts as failure.
    return std::fwrite(data, 1, static_cast<size_t>(count), stream) == static_cast<size_t>(count) ? 0 : 1;
}

int32_t FileCommit(FileHandle* file)
{
    FILE* stream = static_cast<FILE*>(file->handle);
    if (!stream) return 1;
    // Cleared first, so a later FileClose cannot close the stream twice, even when the commit
    // fails.
    file->handle = nullptr;
    bool whole = std::fflush(stream) == 0;
    // fflush hands stdio's buffer to the system before fsync pushes it to storage; each call
    // stands left of && so it runs even after an earlier failure.
    whole = fsync(fileno(stream)) == 0 && whole;
    whole = std::fclose(stream) == 0 && whole;
    return whole ? 0 : 1;
}

// POSIX rename replaces an existing target atomically.
int32_t FileMoveOver(const char* from, const char* to) { return std::rename(from, to) == 0 ? 0 : 1; }

void FileDelete(const char* path) { std::remove(path); }

// file_layer_posix.cpp: the file layer over stdio and rename, for the native build.
#include "records/file_layer.h"

#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace {
// Implements the file operations on stdio streams, with the FILE pointer kept in FileHandle.
// FileReplace writes a second file in chunks through WriteChunk, forces it to disk and renames it
// over the target. The two counters belong to the write test and are shared by all replacements.
int32_t writeCalls;
int32_t failingWriteNumber;

constexpr const char* NewFileSuffix = ".new";
constexpr int32_t NewPathSize = 1100;

// One write call, counted for the test seam.
bool WriteChunk(FILE* stream, const uint8_t* data, int32_t count)
{
    writeCalls++;
    // Fails before fwrite, so the chunk is not written at all.
    if (failingWriteNumber != 0 && writeCalls == failingWriteNumber) return false;
    return std::fwrite(data, 1, static_cast<size_t>(count), stream) == static_cast<size_t>(count);
}
}

void SetFailingWrite(int32_t number)
{
    failingWriteNumber = number;
    writeCalls = 0;
}

int32_t FileOpenRead(const char* path, FileHandle* file)
{
    file->handle = path ? std::fopen(path, "rb") : nullptr;
    return file->handle ? 0 : 1;
}

int32_t FileRead(FileHandle* file, void* buffer, int32_t count)
{
    if (!file->handle || count <= 0) return 0;
    return static_cast<int32_t>(std::fread(buffer, 1, static_cast<size_t>(count), static_cast<FILE*>(file->handle)));
}

// Measures by seeking to the end and back, so the next read goes on where it was. Gives -1 on
// failure and caps larger sizes at INT32_MAX.
int32_t FileSize(FileHandle* file)
{
    FILE* stream = static_cast<FILE*>(file->handle);
    if (!stream) return -1;
    long here = std::ftell(stream);
    if (here < 0 || std::fseek(stream, 0, SEEK_END) != 0) return -1;
    long end = std::ftell(stream);
    std::fseek(stream, here, SEEK_SET);
    if (end < 0) return -1;
    return end > INT32_MAX ? INT32_MAX : static_cast<int32_t>(end);
}

void FileClose(FileHandle* file)
{
    if (file->handle) std::fclose(static_cast<FILE*>(file->handle));
    file->handle = nullptr;
}

int32_t FileReplace(const char* path, const void* data, int32_t length)
{
    if (!path || length < 0) return 1;
    char newPath[NewPathSize];
    int32_t written = std::snprintf(newPath, sizeof newPath, "%s%s", path, NewFileSuffix);
    // A cut name would point to another file. With the four-character suffix, a path of up to 1095
    // characters fits.
    if (written < 0 || written >= NewPathSize) return 1;

    FILE* stream = std::fopen(newPath, "wb");
    if (!stream) return 1;
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    bool whole = true;
    for (int32_t done = 0; whole && done < length; done += FileWriteChunk) {
        // 1200 bytes go out as 512, 512 and 176.
        int32_t count = length - done < FileWriteChunk ? length - done : FileWriteChunk;
        whole = WriteChunk(stream, bytes + done, count);
    }
    // The call stands before `&& whole` so that it runs even after a failed write; the stream must
    // be closed in any case. The order matters: stdio's buffer goes to the system, then to disk,
    // and only then may the rename happen.
    whole = std::fflush(stream) == 0 && whole;
    whole = fsync(fileno(stream)) == 0 && whole;
    whole = std::fclose(stream) == 0 && whole;
    if (whole && std::rename(newPath, path) == 0) return 0;
    std::remove(newPath);
    return 1;
}

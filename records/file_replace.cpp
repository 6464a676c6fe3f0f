// file_replace.cpp: replacing a file whole or not at all, and reading a file of a bounded size, over the
// platform's file calls.
#include "records/file_layer.h"

#include <cstdio>
#include <string>

namespace {

constexpr const char* NewFileSuffix = ".new";
constexpr int32_t NewPathSize = 1100;

}  // namespace

// The bytes go to "<path>.new" first and replace path only once every byte is on disk, so a failed
// write leaves the old file whole; a new file that failed is removed.
int32_t FileReplace(const char* path, const void* data, int32_t length)
{
    if (!path || length < 0) return 1;
    char newPath[NewPathSize];
    int32_t written = std::snprintf(newPath, sizeof newPath, "%s%s", path, NewFileSuffix);
    if (written < 0 || written >= NewPathSize) return 1;

    FileHandle file;
    if (FileCreateNew(newPath, &file) != 0) return 1;
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    bool whole = true;
    for (int32_t done = 0; whole && done < length; done += FileWriteChunk) {
        int32_t count = length - done < FileWriteChunk ? length - done : FileWriteChunk;
        whole = FileWrite(&file, bytes + done, count) == 0;
    }
    whole = FileCommit(&file) == 0 && whole;
    if (whole && FileMoveOver(newPath, path) == 0) return 0;
    FileDelete(newPath);
    return 1;
}

int32_t FileReadUpTo(const char* path, int32_t limit, std::string* bytes)
{
    bytes->clear();
    FileHandle file;
    if (!path || limit < 0 || FileOpenRead(path, &file) != 0) return 1;
    // One byte past the limit is read, so a caller tells a file of the limit from a longer one.
    char chunk[FileWriteChunk];
    for (;;) {
        int32_t room = limit + 1 - static_cast<int32_t>(bytes->size());
        if (room <= 0) break;
        int32_t got = FileRead(&file, chunk, room < FileWriteChunk ? room : FileWriteChunk);
        if (got <= 0) break;
        bytes->append(chunk, static_cast<size_t>(got));
    }
    FileClose(&file);
    return 0;
}

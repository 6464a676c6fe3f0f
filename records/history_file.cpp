// history_file.cpp: the history file read, merged, set aside when damaged and replaced whole.
#include <cstdio>
#include <vector>

#include "records/file_layer.h"
#include "records/game_history.h"

namespace {

constexpr int32_t MostAsideNames = 99;

// 0 = no file; 1 = read into bytes; 2 = larger than any history (refused unread).
int32_t ReadFileBytes(const char* path, std::vector<uint8_t>* bytes)
{
    FileHandle file;
    if (path == nullptr || FileOpenRead(path, &file) != 0) return 0;
    // One byte more than a history may hold tells a longer file from one of the largest size.
    bytes->assign(static_cast<size_t>(HistoryFileMaxSize) + 1, 0);
    int32_t size = 0;
    while (size < HistoryFileMaxSize + 1) {
        int32_t got = FileRead(&file, bytes->data() + size, HistoryFileMaxSize + 1 - size);
        if (got <= 0) break;
        size += got;
    }
    FileClose(&file);
    bytes->resize(static_cast<size_t>(size));
    return size > HistoryFileMaxSize ? 2 : 1;
}

bool FileExists(const char* path)
{
    FileHandle file;
    if (FileOpenRead(path, &file) != 0) return false;
    FileClose(&file);
    return true;
}

// Keeps a damaged file under the first free "<path>.damaged-N", never over another kept one.
// 0 = moved; 1 = it stays at path.
int32_t SetAside(const char* path, char* asidePath, int32_t asideSize)
{
    char candidate[HistoryAsidePathSize];
    for (int32_t n = 1; n <= MostAsideNames; ++n) {
        int32_t written = std::snprintf(candidate, sizeof candidate, "%s.damaged-%d", path, static_cast<int>(n));
        if (written < 0 || written >= HistoryAsidePathSize) break;
        if (FileExists(candidate)) continue;
        if (FileMoveOver(path, candidate) != 0) break;
        if (asidePath != nullptr && asideSize > 0)
            std::snprintf(asidePath, static_cast<size_t>(asideSize), "%s", candidate);
        return 0;
    }
    if (asidePath != nullptr && asideSize > 0) std::snprintf(asidePath, static_cast<size_t>(asideSize), "%s", path);
    return 1;
}

// The file at path into stored: 0 = none or read; HistorySetAside = it failed its check and was set aside.
int32_t LoadStored(const char* path, std::vector<HistoryEntry>* stored, char* asidePath, int32_t asideSize)
{
    std::vector<uint8_t> bytes;
    int32_t found = ReadFileBytes(path, &bytes);
    if (found == 0) return 0;
    if (found == 1 && DecodeHistory(bytes.data(), static_cast<int32_t>(bytes.size()), stored) == 0) return 0;
    return SetAside(path, asidePath, asideSize) == 0 ? HistorySetAside : HistorySetAside | HistoryStuck;
}

}  // namespace

int32_t MergeHistoryFile(const char* path, char* asidePath, int32_t asideSize)
{
    std::vector<HistoryEntry> stored;
    int32_t flags = LoadStored(path, &stored, asidePath, asideSize);
    gameHistory = MergeHistories(stored, gameHistory);
    return flags;
}

int32_t WriteHistoryFile(const char* path, const HistoryEntry* entry, char* asidePath, int32_t asideSize)
{
    if (entry != nullptr && IsSoundHistoryEntry(*entry)) {
        gameHistory = MergeHistories(gameHistory, std::vector<HistoryEntry>(1, *entry));
    }
    int32_t flags = MergeHistoryFile(path, asidePath, asideSize);
    // A damaged file that could not be moved aside is never written over.
    if (flags & HistoryStuck) return flags | HistoryWriteFailed;
    std::vector<uint8_t> bytes = EncodeHistory(gameHistory);
    if (path == nullptr || FileReplace(path, bytes.data(), static_cast<int32_t>(bytes.size())) != 0) {
        flags |= HistoryWriteFailed;
    }
    return flags;
}

int32_t MergeImportedHistory(const char* path)
{
    std::vector<uint8_t> bytes;
    std::vector<HistoryEntry> imported;
    if (ReadFileBytes(path, &bytes) != 1 ||
        DecodeHistory(bytes.data(), static_cast<int32_t>(bytes.size()), &imported) != 0) {
        return 1;
    }
    gameHistory = MergeHistories(imported, gameHistory);
    return 0;
}

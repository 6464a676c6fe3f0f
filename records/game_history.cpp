// game_history.cpp: the history's bytes, their check, the merge of two copies and the file around them.
#include "records/game_history.h"

#include <cstdio>
#include <cstring>

#include "engine/game_state.h"
#include "records/byte_order.h"
#include "records/file_layer.h"

// Keeps the finished games both in memory and in a file, and joins the two copies. Bytes from the
// file must pass tests of size, header, check word and each entry before they are used; a file
// that fails adds nothing and is renamed aside if possible. A write adds the new entry to the
// running list, merges the stored file into it and then replaces the file, so games saved earlier
// by another run are carried over within the size limit. Merging needs both lists strictly ordered
// by end, run and serial, which decoding enforces and merging preserves.
std::vector<HistoryEntry> gameHistory;

namespace {

constexpr uint8_t HistoryMagic[4] = {'O', 'R', 'V', 'H'};
// Later than any game can end (about the year 36812): a larger time is a damaged file.
constexpr int64_t LatestEnd = int64_t{1} << 40;
// When all 99 names are taken, SetAside gives up and the damaged file stays at its path.
constexpr int32_t MostAsideNames = 99;
constexpr uint32_t FnvStart = 2166136261u;
constexpr uint32_t FnvPrime = 16777619u;

// Field offsets inside one entry.
constexpr int32_t AtEndedAt = 0;
constexpr int32_t AtRun = 8;
constexpr int32_t AtSerial = 12;
constexpr int32_t AtType = 16;
constexpr int32_t AtScore = 20;
constexpr int32_t AtMoves = 24;
constexpr int32_t AtSeconds = 28;
constexpr int32_t AtHints = 32;
constexpr int32_t AtDaily = 36;
constexpr int32_t AtCode = 40;
static_assert(AtCode + HistoryCodeSize == HistoryEntrySize, "an entry's fields fill it");

uint32_t CheckWord(const uint8_t* bytes, int32_t length)
{
    uint32_t hash = FnvStart;
    for (int32_t i = 0; i < length; ++i) {
        // The product wraps modulo 2^32, which unsigned arithmetic defines and FNV-1a relies on.
        hash = (hash ^ bytes[i]) * FnvPrime;
    }
    return hash;
}

bool IsSoundDay(int32_t day)
{
    if (day == NoDailyDay) return true;
    // The decimal digits are split by division: 20261219 gives 2026, 12 and 19. A negative day
    // gives a year of 0 or less and fails the first range.
    int32_t year = day / 10000;
    int32_t month = day / 100 % 100;
    int32_t date = day % 100;
    return year >= 1970 && year <= 9999 && month >= 1 && month <= 12 && date >= 1 && date <= 31;
}

bool IsSoundCode(const char* code)
{
    for (int32_t i = 0; i < HistoryCodeSize; ++i) {
        if (code[i] == '\0') {
            // The bytes behind the NUL are zero too, so one game has one encoding.
            for (int32_t j = i; j < HistoryCodeSize; ++j) {
                if (code[j] != '\0') return false;
            }
            return true;
        }
        // Blanks and control characters are refused, and so are bytes from 0x80 up: they are
        // negative where char is signed and above 0x7e where it is not.
        if (code[i] < 0x21 || code[i] > 0x7e) return false;
    }
    // No NUL in the whole array: refused, so an accepted code can be read as a C string without
    // running past its end.
    return false;
}

// a ended before b: by the end, then the run, then the number.
bool EndsBefore(const HistoryEntry& a, const HistoryEntry& b)
{
    // The order is strict: when neither entry ends before the other, end, run and serial are all
    // equal. DecodeHistory uses this to refuse a repeated game, and MergeHistories to recognise
    // the same game in both lists.
    if (a.endedAt != b.endedAt) return a.endedAt < b.endedAt;
    if (a.run != b.run) return a.run < b.run;
    return a.serial < b.serial;
}

void PutEntry(uint8_t* at, const HistoryEntry& entry)
{
    // The end takes two 32-bit words, the low half first; GetEntry joins them in the same order.
    uint64_t ended = static_cast<uint64_t>(entry.endedAt);
    PutUint32(at + AtEndedAt, static_cast<uint32_t>(ended));
    PutUint32(at + AtEndedAt + 4, static_cast<uint32_t>(ended >> 32));
    PutUint32(at + AtRun, entry.run);
    PutUint32(at + AtSerial, entry.serial);
    PutInt32(at + AtType, entry.gameType);
    PutInt32(at + AtScore, entry.score);
    PutInt32(at + AtMoves, entry.moves);
    PutInt32(at + AtSeconds, entry.seconds);
    PutInt32(at + AtHints, entry.hints);
    PutInt32(at + AtDaily, entry.dailyDay);
    std::memcpy(at + AtCode, entry.code, HistoryCodeSize);
}

HistoryEntry GetEntry(const uint8_t* at)
{
    HistoryEntry entry{};
    // The high half is widened before the shift, because shifting a 32-bit value by 32 is
    // undefined.
    uint64_t ended = GetUint32(at + AtEndedAt) | static_cast<uint64_t>(GetUint32(at + AtEndedAt + 4)) << 32;
    entry.endedAt = static_cast<int64_t>(ended);
    entry.run = GetUint32(at + AtRun);
    entry.serial = GetUint32(at + AtSerial);
    entry.gameType = GetInt32(at + AtType);
    entry.score = GetInt32(at + AtScore);
    entry.moves = GetInt32(at + AtMoves);
    entry.seconds = GetInt32(at + AtSeconds);
    entry.hints = GetInt32(at + AtHints);
    entry.dailyDay = GetInt32(at + AtDaily);
    std::memcpy(entry.code, at + AtCode, HistoryCodeSize);
    return entry;
}

// 0 = no file; 1 = read into bytes; 2 = larger than any history (refused unread).
int32_t ReadFileBytes(const char* path, std::vector<uint8_t>* bytes)
{
    FileHandle file;
    if (path == nullptr || FileOpenRead(path, &file) != 0) return 0;
    // One byte more than a history may hold tells a longer file from one of the largest size.
    bytes->assign(static_cast<size_t>(HistoryFileMaxSize) + 1, 0);
    int32_t size = 0;
    while (size < HistoryFileMaxSize + 1) {
        // One read may bring only part of the file, so each continues where the last stopped; 0 or
        // a negative result ends the loop with what has arrived.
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
        // snprintf returns the length the whole text needs, so a value of HistoryAsidePathSize or
        // more means the name was cut short. Moving to a cut name could hit another file, so the
        // search stops.
        if (written < 0 || written >= HistoryAsidePathSize) break;
        if (FileExists(candidate)) continue;
        if (FileMoveOver(path, candidate) != 0) break;
        if (asidePath != nullptr && asideSize > 0) std::snprintf(asidePath, static_cast<size_t>(asideSize), "%s", candidate);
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
    // An oversized file (found is 2) skips decoding and goes straight to SetAside. A failed decode
    // leaves stored empty, so the caller merges nothing from a damaged file.
    if (found == 1 && DecodeHistory(bytes.data(), static_cast<int32_t>(bytes.size()), stored) == 0) return 0;
    return SetAside(path, asidePath, asideSize) == 0 ? HistorySetAside : HistorySetAside | HistoryStuck;
}

}  // namespace

bool IsSoundHistoryEntry(const HistoryEntry& entry)
{
    // DecodeHistory refuses a whole file for one entry that fails here, so WriteHistoryFile
    // applies the same test before it lets a new game into the running copy.
    return entry.endedAt >= 0 && entry.endedAt < LatestEnd && entry.gameType >= 0 && entry.gameType < GameTypeCount &&
           entry.score >= 0 && entry.moves >= 0 && entry.seconds >= 0 && entry.hints >= 0 && IsSoundDay(entry.dailyDay) &&
           IsSoundCode(entry.code);
}

std::vector<uint8_t> EncodeHistory(const std::vector<HistoryEntry>& entries)
{
    // Subtracts only when there are too many entries, as the unsigned result would wrap otherwise.
    // With 10003 entries the first 3, the oldest, are skipped.
    size_t skipped = entries.size() > static_cast<size_t>(HistoryMaxGames) ? entries.size() - HistoryMaxGames : 0;
    int32_t count = static_cast<int32_t>(entries.size() - skipped);
    std::vector<uint8_t> bytes(static_cast<size_t>(HistoryHeaderSize + count * HistoryEntrySize + HistoryCheckSize), 0);
    std::memcpy(bytes.data(), HistoryMagic, sizeof HistoryMagic);
    PutUint32(bytes.data() + 4, HistoryVersion);
    PutUint32(bytes.data() + 8, static_cast<uint32_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        PutEntry(bytes.data() + HistoryHeaderSize + i * HistoryEntrySize, entries[skipped + static_cast<size_t>(i)]);
    }
    int32_t checked = HistoryHeaderSize + count * HistoryEntrySize;
    // Computed last, since it covers the header and all the entries: with two games, the 140 bytes
    // before it.
    PutUint32(bytes.data() + checked, CheckWord(bytes.data(), checked));
    return bytes;
}

int32_t DecodeHistory(const uint8_t* bytes, int32_t length, std::vector<HistoryEntry>* entries)
{
    entries->clear();
    // The least length, 16, keeps the reads of the magic, version and count below inside the
    // buffer.
    if (bytes == nullptr || length < HistoryHeaderSize + HistoryCheckSize || length > HistoryFileMaxSize) return 1;
    if (std::memcmp(bytes, HistoryMagic, sizeof HistoryMagic) != 0 || GetUint32(bytes + 4) != HistoryVersion) return 1;
    uint32_t count = GetUint32(bytes + 8);
    // Bounding the count before it is multiplied keeps checked at 640012 or less, well within an
    // int32_t.
    if (count > static_cast<uint32_t>(HistoryMaxGames)) return 1;
    int32_t checked = HistoryHeaderSize + static_cast<int32_t>(count) * HistoryEntrySize;
    // The length is compared first, so the check word is read only when it lies inside the buffer.
    if (length != checked + HistoryCheckSize || GetUint32(bytes + checked) != CheckWord(bytes, checked)) return 1;
    entries->reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        HistoryEntry entry = GetEntry(bytes + HistoryHeaderSize + i * HistoryEntrySize);
        // Games in their order, each once: what the merge relies on.
        if (!IsSoundHistoryEntry(entry) || (!entries->empty() && !EndsBefore(entries->back(), entry))) {
            entries->clear();
            return 1;
        }
        entries->push_back(entry);
    }
    return 0;
}

std::vector<HistoryEntry> MergeHistories(const std::vector<HistoryEntry>& stored, const std::vector<HistoryEntry>& running)
{
    std::vector<HistoryEntry> merged;
    merged.reserve(stored.size() + running.size());
    size_t s = 0;
    size_t r = 0;
    while (s < stored.size() || r < running.size()) {
        // The test for an exhausted list comes before each comparison, so neither list is read
        // past its end. Ends 10 and 30 merged with 20 and the same 30 give 10, 20, 30.
        if (r == running.size() || (s < stored.size() && EndsBefore(stored[s], running[r]))) {
            merged.push_back(stored[s++]);
        } else if (s == stored.size() || EndsBefore(running[r], stored[s])) {
            merged.push_back(running[r++]);
        } else {
            // The same game in both: once.
            merged.push_back(running[r++]);
            // The running list's copy was taken; stepping past the stored one as well keeps it
            // from being added a second time.
            ++s;
        }
    }
    if (merged.size() > static_cast<size_t>(HistoryMaxGames)) {
        // The oldest games stand at the front: of 10002 merged games the first 2 go.
        merged.erase(merged.begin(), merged.end() - HistoryMaxGames);
    }
    return merged;
}

int32_t MergeHistoryFile(const char* path, char* asidePath, int32_t asideSize)
{
    std::vector<HistoryEntry> stored;
    int32_t flags = LoadStored(path, &stored, asidePath, asideSize);
    // The merged list is built in full before it is assigned, so gameHistory can be both an input
    // and the target.
    gameHistory = MergeHistories(stored, gameHistory);
    return flags;
}

int32_t WriteHistoryFile(const char* path, const HistoryEntry* entry, char* asidePath, int32_t asideSize)
{
    if (entry != nullptr && IsSoundHistoryEntry(*entry)) {
        // Merging a list of one puts the game in its ordered place even when its end is earlier
        // than the last one's, and adding the same game again leaves one copy. An entry that fails
        // the test is left out, but the file is still merged and written.
        gameHistory = MergeHistories(gameHistory, std::vector<HistoryEntry>(1, *entry));
    }
    int32_t flags = MergeHistoryFile(path, asidePath, asideSize);
    // A damaged file that could not be moved aside is never written over.
    if (flags & HistoryStuck) return flags | HistoryWriteFailed;
    std::vector<uint8_t> bytes = EncodeHistory(gameHistory);
    // A null path counts as no file during the merge and becomes a failure only here. By then
    // gameHistory already holds the new game and the stored ones.
    if (path == nullptr || FileReplace(path, bytes.data(), static_cast<int32_t>(bytes.size())) != 0) {
        flags |= HistoryWriteFailed;
    }
    return flags;
}

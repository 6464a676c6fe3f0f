// history_format.cpp: the history's bytes, their check and the merge of two copies.
#include "records/game_history.h"

#include <cstring>

#include "engine/game_state.h"
#include "records/byte_order.h"

// Packs a list of games into a header, fixed-size entries and a closing check word, unpacks such
// bytes only when every test passes, and joins two lists into one. Decoding demands entries in
// strictly ascending order of end, run and serial, and the merge walks both lists in step relying
// on that order, so it must be given sorted lists. Loading a file decodes it and merges the result
// into gameHistory; writing encodes gameHistory again. Encoding and merging both keep the latest
// HistoryMaxGames entries and drop the excess from the front.
std::vector<HistoryEntry> gameHistory;

namespace {

constexpr uint8_t HistoryMagic[4] = {'O', 'R', 'V', 'H'};
// Later than any game can end (about the year 36812): a larger time is a damaged file.
constexpr int64_t LatestEnd = int64_t{1} << 40;
constexpr uint32_t FnvStart = 2166136261u;
constexpr uint32_t FnvPrime = 16777619u;

// Field offsets inside one entry.
constexpr int32_t AtEndedAt = 0;
// The end time takes eight bytes, so the run starts at 8; the numbers after it take four bytes
// each, up to the code.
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

// FNV-1a: each byte is xored in before the multiplication, and the unsigned product is meant to
// wrap modulo 2^32.
uint32_t CheckWord(const uint8_t* bytes, int32_t length)
{
    uint32_t hash = FnvStart;
    for (int32_t i = 0; i < length; ++i) {
        hash = (hash ^ bytes[i]) * FnvPrime;
    }
    return hash;
}

bool IsSoundDay(int32_t day)
{
    if (day == NoDailyDay) return true;
    // 20240315 splits into 2024, 202403 % 100 = 3 and 15. Zero and negative values fail on the
    // year.
    int32_t year = day / 10000;
    int32_t month = day / 100 % 100;
    int32_t date = day % 100;
    return year >= 1970 && year <= 9999 && month >= 1 && month <= 12 && date >= 1 && date <= 31;
}

bool IsSoundCode(const char* code)
{
    // An empty code passes. A byte above 0x7e is refused whether char is signed (it is then
    // negative, below 0x21) or not.
    for (int32_t i = 0; i < HistoryCodeSize; ++i) {
        if (code[i] == '\0') {
            // The bytes behind the NUL are zero too, so one game has one encoding.
            for (int32_t j = i; j < HistoryCodeSize; ++j) {
                if (code[j] != '\0') return false;
            }
            return true;
        }
        if (code[i] < 0x21 || code[i] > 0x7e) return false;
    }
    // No NUL inside the field: the code would run on into whatever follows it.
    return false;
}

// a ended before b: by the end, then the run, then the number.
bool EndsBefore(const HistoryEntry& a, const HistoryEntry& b)
{
    // Two entries of which neither ends before the other count as the same game, even if their
    // scores differ.
    if (a.endedAt != b.endedAt) return a.endedAt < b.endedAt;
    if (a.run != b.run) return a.run < b.run;
    return a.serial < b.serial;
}

void PutEntry(uint8_t* at, const HistoryEntry& entry)
{
    uint64_t ended = static_cast<uint64_t>(entry.endedAt);
    // The low half goes first and the high half four bytes on; GetEntry joins them in the same
    // order.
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
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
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

}  // namespace

// Decoding and WriteHistoryFile share this test. One unsound entry makes DecodeHistory refuse the
// whole file, so a new game has to pass before it joins the history.
bool IsSoundHistoryEntry(const HistoryEntry& entry)
{
    return entry.endedAt >= 0 && entry.endedAt < LatestEnd && entry.gameType >= 0 && entry.gameType < GameTypeCount &&
           entry.score >= 0 && entry.moves >= 0 && entry.seconds >= 0 && entry.hints >= 0 &&
           IsSoundDay(entry.dailyDay) && IsSoundCode(entry.code);
}

std::vector<uint8_t> EncodeHistory(const std::vector<HistoryEntry>& entries)
{
    // With three entries too many, skipped is 3 and entries[3] is the first one written.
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
    // The word covers the header and the entries but not itself, so it has to be computed after
    // they are all in place.
    PutUint32(bytes.data() + checked, CheckWord(bytes.data(), checked));
    return bytes;
}

int32_t DecodeHistory(const uint8_t* bytes, int32_t length, std::vector<HistoryEntry>* entries)
{
    entries->clear();
    if (bytes == nullptr || length < HistoryHeaderSize + HistoryCheckSize || length > HistoryFileMaxSize) return 1;
    if (std::memcmp(bytes, HistoryMagic, sizeof HistoryMagic) != 0 || GetUint32(bytes + 4) != HistoryVersion) return 1;
    uint32_t count = GetUint32(bytes + 8);
    // Capped before the cast and the multiplication below, so a garbage count cannot turn negative
    // there.
    if (count > static_cast<uint32_t>(HistoryMaxGames)) return 1;
    int32_t checked = HistoryHeaderSize + static_cast<int32_t>(count) * HistoryEntrySize;
    // The exact length is tested first; only then is the check word known to lie inside the bytes.
    if (length != checked + HistoryCheckSize || GetUint32(bytes + checked) != CheckWord(bytes, checked)) return 1;
    entries->reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        HistoryEntry entry = GetEntry(bytes + HistoryHeaderSize + i * HistoryEntrySize);
        // Games in their order, each once: what the merge relies on.
        if (!IsSoundHistoryEntry(entry) || (!entries->empty() && !EndsBefore(entries->back(), entry))) {
            // MergeHistoryFile merges the list even after a failed load, so no half-read entries
            // may stay in it.
            entries->clear();
            return 1;
        }
        entries->push_back(entry);
    }
    return 0;
}

std::vector<HistoryEntry> MergeHistories(const std::vector<HistoryEntry>& stored,
                                         const std::vector<HistoryEntry>& running)
{
    std::vector<HistoryEntry> merged;
    merged.reserve(stored.size() + running.size());
    size_t s = 0;
    size_t r = 0;
    // Ends 5 and 9 merged with 7 and the same 9 give 5, 7, 9. The result is built apart from both
    // inputs, so callers may assign it to a list they passed in.
    while (s < stored.size() || r < running.size()) {
        // The test for a used-up list comes before the comparison, which would otherwise read past
        // its end.
        if (r == running.size() || (s < stored.size() && EndsBefore(stored[s], running[r]))) {
            merged.push_back(stored[s++]);
        } else if (s == stored.size() || EndsBefore(running[r], stored[s])) {
            merged.push_back(running[r++]);
        } else {
            // The same game in both: once.
            merged.push_back(running[r++]);
            ++s;
        }
    }
    if (merged.size() > static_cast<size_t>(HistoryMaxGames)) {
        merged.erase(merged.begin(), merged.end() - HistoryMaxGames);
    }
    return merged;
}

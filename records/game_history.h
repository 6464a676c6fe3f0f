// game_history.h: the history of finished games: its entries, its file's bytes, the merge of two copies.
#pragma once

#include <cstdint>
#include <vector>

// Room for a game's code as text, with its NUL.
constexpr int32_t HistoryCodeSize = 24;
// The most games a history keeps; a longer one drops its oldest games first.
constexpr int32_t HistoryMaxGames = 10000;
// The file's layout: "ORVH", the format's version, the number of games, the games, and a check word
// (FNV-1a over every byte before it).
constexpr int32_t HistoryHeaderSize = 12;
constexpr int32_t HistoryEntrySize = 64;
constexpr int32_t HistoryCheckSize = 4;
constexpr uint32_t HistoryVersion = 1;
constexpr int32_t HistoryFileMaxSize = HistoryHeaderSize + HistoryMaxGames * HistoryEntrySize + HistoryCheckSize;
// The history file's name, beside the settings file.
constexpr const char* HistoryFileName = "orvanta-history.dat";
// A day as year * 10000 + month * 100 + day (20261219); NoDailyDay for a game that was not a daily game.
constexpr int32_t NoDailyDay = 0;

// One finished game. A game is the same game in two copies of the history when its run, its number in
// that run and its end are the same: two runs (two copies of the program, two tabs) never share a run.
struct HistoryEntry {
    // When the game ended: seconds since 1970-01-01 00:00 UTC.
    int64_t endedAt;
    // The run that played it (a number each run draws once) and the game's number in that run, from 1.
    uint32_t run;
    uint32_t serial;
    int32_t gameType;
    int32_t score;
    int32_t moves;
    int32_t seconds;
    int32_t hints;
    int32_t dailyDay;
    // Printable ASCII, NUL-terminated; empty when the game has no code.
    char code[HistoryCodeSize];
};

// The running copy of the history, oldest game first (owned by the records).
extern std::vector<HistoryEntry> gameHistory;

// The entries as the file's bytes (at most the last HistoryMaxGames of them).
std::vector<uint8_t> EncodeHistory(const std::vector<HistoryEntry>& entries);
// 0 = read into entries (oldest first); 1 = the bytes fail the check (wrong size, magic, version, check
// word, a field out of range, games out of order) and entries is left empty.
int32_t DecodeHistory(const uint8_t* bytes, int32_t length, std::vector<HistoryEntry>* entries);
// Whether an entry holds only values a game can have.
bool IsSoundHistoryEntry(const HistoryEntry& entry);
// Both histories' games, each once, in the order they ended (equal ends by run and number), the oldest
// dropped beyond HistoryMaxGames. Both must be in that order, as DecodeHistory and this leave them.
std::vector<HistoryEntry> MergeHistories(const std::vector<HistoryEntry>& stored,
                                         const std::vector<HistoryEntry>& running);

// Results of the history file's calls, as flags.
constexpr int32_t HistoryWriteFailed = 1;
constexpr int32_t HistorySetAside = 2;
// With HistorySetAside: the damaged file could not be moved and stays at its path.
constexpr int32_t HistoryStuck = 4;
// Room for the path a damaged history is kept under.
constexpr int32_t HistoryAsidePathSize = 1200;

// Merges the history file at path into the running copy (at the start of a run, before the statistics
// are shown). A file that fails its check is moved to "<path>.damaged-N" (the first N from 1 that is
// free; asidePath gets its path) and HistorySetAside is set; a file that cannot be moved stays where it
// is (asidePath is then path, and HistoryStuck is set too). No file is no history: 0.
int32_t MergeHistoryFile(const char* path, char* asidePath, int32_t asideSize);
// Merges a history file the player picked (an import) into the running copy: 0 = merged; 1 = no file,
// or one that fails its check (nothing changes, and the file stays where it is).
int32_t MergeImportedHistory(const char* path);
// Adds entry to the running copy (when it is not null), merges the file at path into it (a damaged file
// set aside as by MergeHistoryFile) and replaces the file with the result. HistoryWriteFailed: the old
// file stays whole (a damaged one that could not be moved is never written over), and the running copy keeps the game for the next write.
int32_t WriteHistoryFile(const char* path, const HistoryEntry* entry, char* asidePath, int32_t asideSize);

// write_record_seeds.cpp: writes the seed files of the settings, saved-game and history fuzzers with the program's own
// encoders: real files of a first start and of played games, and the shapes the readers refuse. The names
// say what a reader makes of each ("ok-" read, "bad-" refused); tests/records checks that they still do.
// Usage: write_record_seeds <settings folder> <saved-game folder> <history folder> (run by scripts/fuzz --seeds).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "records/game_history.h"
#include "records/high_scores.h"
#include "records/saved_game.h"
#include "records/settings_file.h"
#include "records/settings_format.h"
#include "tests/records/scripted_record_services.h"
#include "tests/support/outward_recorder.h"

namespace {
using Bytes = std::vector<uint8_t>;

bool WriteSeed(const std::string& folder, const char* name, const Bytes& bytes)
{
    std::string path = folder + "/" + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool whole = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && whole;
}

Bytes RunningSettingsBytes()
{
    uint8_t bytes[SettingsFileMaxSize];
    int32_t length = EncodeRunningSettings(bytes);
    return Bytes(bytes, bytes + length);
}

void FirstStart()
{
    ReadSettingsBytes(nullptr, 0);
    scriptedWindowX = 40;
    scriptedWindowY = 30;
}

// Balls everywhere but the listed cells, and the three next balls at the given cells.
void FillSlot(const std::vector<int32_t>& emptyCells, const int32_t (&nextCells)[3], uint8_t type)
{
    for (int32_t i = 0; i < CellCount; i++) quickSaveSlot.board[i] = i % ColorCount;
    for (int32_t cell : emptyCells) quickSaveSlot.board[cell] = EmptyCell;
    for (int32_t i = 0; i < 3; i++) quickSaveSlot.next[i] = (i + 2) % ColorCount + 10 * nextCells[i];
    quickSaveSlot.next[0] += SlotTypeFactor * type;
}

bool WriteSettingsSeeds(const std::string& folder)
{
    bool ok = true;
    FirstStart();
    Bytes firstRun = RunningSettingsBytes();
    ok &= WriteSeed(folder, "ok-first-run.ini", firstRun);
    ok &= WriteSeed(folder, "ok-ends-after-fixed-part.ini",
                    Bytes(firstRun.begin(), firstRun.begin() + SettingsFixedSize));
    ok &= WriteSeed(folder, "bad-empty.ini", Bytes());
    Bytes edited = firstRun;
    edited[SettingsTablesOffset + SettingsRowStride * 3 + SettingsRowNameOffset] ^= 0x20;
    ok &= WriteSeed(folder, "bad-edited-name.ini", edited);

    // A played copy: options changed, a Squares game in the slot, names and times in the tables.
    FirstStart();
    settings.hintMode = 1;
    settings.defaultGameType = GameBlocks;
    settings.autoSave = 1;
    settings.autoLoad = 1;
    settings.jumpDelay = 75;
    settings.idleSeconds = 12;
    std::strcpy(settings.skinPath, "C:\\Games\\Orvanta\\skins\\green.skn");
    for (int32_t& cell : quickSaveSlot.board) cell = EmptyCell;
    for (int32_t i = 0; i < 20; i++) quickSaveSlot.board[(i * 7) % CellCount] = i % ColorCount;
    quickSaveSlot.next[0] = 4 + 10 * 7 + 90 * 2 + SlotTypeFactor * GameSquares;
    quickSaveSlot.next[1] = 6 + 10 * 8 + 90 * 8;
    quickSaveSlot.next[2] = 1 + 10 * 2 + 90 * 0;
    quickSaveSlot.score = 1234;
    quickSaveSlot.seconds = 3725;
    const char* names[4] = {"ann", "bob", "cy", "dee"};
    for (int32_t t = 0; t < GameTypeCount; t++) {
        for (int32_t r = 0; r < 4; r++) {
            highScoreTables[t][r].score = 900 - 200 * r + t;
            StoreHighScoreName(&highScoreTables[t][r], names[r]);
            highScoreTables[t][r].seconds = 60 * r + 7;
        }
    }
    ok &= WriteSeed(folder, "ok-played.ini", RunningSettingsBytes());

    // Slots that a file can bring, all in files that are read: one full to the brim with its next balls
    // on the cells they filled (resumed), and two that resuming refuses.
    FirstStart();
    FillSlot({40, 41}, {0, 1, 2}, GameLines);
    ok &= WriteSeed(folder, "ok-slot-two-empty-cells.ini", RunningSettingsBytes());
    FirstStart();
    FillSlot({}, {0, 1, 2}, GameBlocks);
    ok &= WriteSeed(folder, "ok-slot-refused-full-board.ini", RunningSettingsBytes());
    FirstStart();
    FillSlot({10, 20, 30, 40}, {10, 10, 30}, GameLines);
    ok &= WriteSeed(folder, "ok-slot-refused-shared-cell.ini", RunningSettingsBytes());

    // Options out of every range, in a file that passes: the reader puts them right.
    FirstStart();
    Bytes wild = RunningSettingsBytes();
    const int32_t words[][2] = {
        {SettingsWindowXOffset, 100000}, {SettingsHintWordOffset, 9077}, {SettingsIdleSecondsOffset, -5}};
    for (const auto& word : words)
        for (int32_t i = 0; i < 4; i++)
            wild[static_cast<size_t>(word[0] + i)] = static_cast<uint8_t>(static_cast<uint32_t>(word[1]) >> (8 * i));
    ok &= WriteSeed(folder, "ok-options-out-of-range.ini", wild);
    return ok;
}

SavedGameRecord SampleRecord()
{
    SavedGameRecord record;
    record.gameType = GameSquares;
    record.score = 1234;
    record.next[0] = 4 + 10 * 7 + 90 * 2;
    record.next[1] = 6 + 10 * 8 + 90 * 8;
    record.next[2] = 0;
    record.seconds = 4464;
    for (int32_t& cell : record.board) cell = EmptyCell;
    // Balls on cells 2, 6, 10, ... 58; the next balls stand on the empty cells 25, 80 and 0.
    for (int32_t i = 2; i < 60; i += 4) record.board[i] = i % ColorCount;
    return record;
}

Bytes SavedBytes(const SavedGameRecord& record)
{
    uint8_t bytes[SavedGameSize];
    EncodeSavedGame(record, bytes);
    return Bytes(bytes, bytes + SavedGameSize);
}

bool WriteSavedGameSeeds(const std::string& folder)
{
    bool ok = true;
    SavedGameRecord sample = SampleRecord();
    ok &= WriteSeed(folder, "ok-sample.orv", SavedBytes(sample));
    Bytes cut = SavedBytes(sample);
    cut.pop_back();
    ok &= WriteSeed(folder, "bad-99-bytes.orv", cut);

    SavedGameRecord limits = sample;
    limits.gameType = GameBlocks;
    limits.next[0] = 806;
    limits.next[1] = 6 + 10 * 8 + 90 * 7;
    limits.seconds = 65535;
    limits.score = INT32_MAX;
    ok &= WriteSeed(folder, "ok-limits.orv", SavedBytes(limits));

    // Full to the brim: one empty cell, the next balls on the cells they filled.
    SavedGameRecord brim = sample;
    for (int32_t i = 0; i < CellCount; i++) brim.board[i] = (i * 3) % ColorCount;
    brim.board[44] = EmptyCell;
    ok &= WriteSeed(folder, "ok-one-empty-cell.orv", SavedBytes(brim));
    brim.board[44] = 2;
    ok &= WriteSeed(folder, "bad-full-board.orv", SavedBytes(brim));

    SavedGameRecord shared = sample;
    shared.next[2] = shared.next[0] - 4;
    ok &= WriteSeed(folder, "bad-next-balls-on-one-cell.orv", SavedBytes(shared));
    SavedGameRecord onBall = sample;
    onBall.next[1] = 3 + 10 * 2;
    ok &= WriteSeed(folder, "bad-next-ball-on-a-ball.orv", SavedBytes(onBall));
    Bytes type = SavedBytes(sample);
    type[SavedGameTypeOffset] = 3;
    ok &= WriteSeed(folder, "bad-game-type-3.orv", type);
    return ok;
}
}  // namespace

// Histories: none, a few games of each type with daily games and a code, the cap's edge cut to the
// fuzzer's length, and the shapes the reader refuses.
bool WriteHistorySeeds(const std::string& folder)
{
    std::vector<HistoryEntry> games;
    for (uint32_t i = 0; i < 60; ++i) {
        HistoryEntry entry{};
        entry.endedAt = 1797595200 + 3600 * static_cast<int64_t>(i);
        entry.run = 1 + i / 20;
        entry.serial = 1 + i % 20;
        entry.gameType = static_cast<int32_t>(i % 3);
        entry.score = static_cast<int32_t>((i * 37) % 400);
        entry.moves = static_cast<int32_t>(i);
        entry.seconds = static_cast<int32_t>(60 + i);
        entry.hints = static_cast<int32_t>(i % 2);
        entry.dailyDay = i % 5 == 0 ? 20261218 + static_cast<int32_t>(i / 5) % 10 : NoDailyDay;
        if (i % 4 == 0) std::snprintf(entry.code, HistoryCodeSize, "L-%u", static_cast<unsigned>(i));
        games.push_back(entry);
    }
    Bytes few = EncodeHistory(std::vector<HistoryEntry>(games.begin(), games.begin() + 6));
    Bytes cut(few.begin(), few.end() - 7);
    Bytes changed = few;
    changed[HistoryHeaderSize + 20] ^= 1;
    return WriteSeed(folder, "ok-empty.dat", EncodeHistory({})) && WriteSeed(folder, "ok-six-games.dat", few) &&
           WriteSeed(folder, "ok-sixty-games.dat", EncodeHistory(games)) && WriteSeed(folder, "bad-cut.dat", cut) &&
           WriteSeed(folder, "bad-changed-score.dat", changed) && WriteSeed(folder, "bad-empty.dat", {});
}

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: write_record_seeds <settings folder> <saved-game folder> <history folder>\n");
        return 2;
    }
    ResetRecorder();
    ResetRecordServices();
    if (!WriteSettingsSeeds(argv[1]) || !WriteSavedGameSeeds(argv[2]) || !WriteHistorySeeds(argv[3])) {
        std::fprintf(stderr, "write_record_seeds: a seed could not be written\n");
        return 1;
    }
    return 0;
}

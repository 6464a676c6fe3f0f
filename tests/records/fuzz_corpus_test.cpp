// fuzz_corpus_test.cpp: the seeds of the settings, saved-game, record and history fuzzers, each read natively, with the result
// its name announces ("ok-" read, "bad-" refused; a settings seed's "slot-refused" slot is not resumed).
#include <dirent.h>

#include <string>
#include <vector>

#include "engine/game_state.h"
#include "records/game_history.h"
#include "records/record_file.h"
#include "records/record_replay.h"
#include "records/saved_game.h"
#include "records/saved_game_format.h"
#include "records/settings_file.h"
#include "tests/records/records_fixture.h"

using FuzzCorpus = RecordsTest;

namespace {
// Collects the names in a folder that end in the extension, in whatever order readdir gives them.
// A folder that cannot be opened yields an empty list, which the tests turn into a failure.
std::vector<std::string> SeedNames(const std::string& folder, const std::string& extension)
{
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return names;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        // The name has to be longer than the extension, which also keeps the unsigned subtraction
        // below from wrapping. For "ok-a.ini" the comparison starts at 8 - 4 = 4; a file named
        // just ".ini" is passed over.
        if (name.size() > extension.size() &&
            name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
            names.push_back(name);
    }
    closedir(dir);
    return names;
}

// 1 for "ok-", 0 for "bad-", -1 for a name that announces nothing.
int32_t Announced(const std::string& name)
{
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: "not-ok-1" does not count as "ok-".
    if (name.rfind("ok-", 0) == 0) return 1;
    if (name.rfind("bad-", 0) == 0) return 0;
    return -1;
}
}  // namespace

TEST_F(FuzzCorpus, EachSettingsSeedIsReadAsItsNameSays)
{
    std::string folder = std::string(ORVANTA_RECORD_CORPUS) + "/settings";
    std::vector<std::string> names = SeedNames(folder, ".ini");
    // Without this an empty or missing folder would pass, since the loop would have nothing to
    // check.
    ASSERT_FALSE(names.empty()) << "no seeds in " << folder;
    for (const std::string& name : names) {
        int32_t ok = Announced(name);
        // A seed with no announced result ends the test here, because -1 would otherwise count as
        // true in the checks below and be taken for "ok-".
        ASSERT_NE(ok, -1) << name << " announces no result";
        std::string path = folder + "/" + name;
        // The reader returns 0 for success and 1 for refusal, the reverse of Announced, hence the
        // turned value.
        EXPECT_EQ(ReadSettings(path.c_str()), ok ? 0 : 1) << name;
        // The slot is looked at only after an accepted file. A "slot-refused" seed is itself an
        // "ok-" file: the settings are read, and just the slot has to come out invalid.
        if (ok) {
            bool slotRefused = name.find("slot-refused") != std::string::npos;
            EXPECT_EQ(IsValidQuickSaveSlot(quickSaveSlot), !slotRefused) << name;
        }
    }
}

TEST_F(FuzzCorpus, EachSavedGameSeedIsReadAsItsNameSays)
{
    std::string folder = std::string(ORVANTA_RECORD_CORPUS) + "/saved_game";
    std::vector<std::string> names = SeedNames(folder, ".orv");
    ASSERT_FALSE(names.empty()) << "no seeds in " << folder;
    for (const std::string& name : names) {
        int32_t ok = Announced(name);
        ASSERT_NE(ok, -1) << name << " announces no result";
        Bytes bytes = ReadFileBytes(folder + "/" + name);
        SavedGameRecord record;
        EXPECT_EQ(DecodeSavedGame(bytes.data(), static_cast<int32_t>(bytes.size()), &record), ok ? 0 : 1) << name;
    }
}

TEST_F(FuzzCorpus, EachGameRecordSeedIsReadAndReplayedAsItsNameSays)
{
    std::string folder = std::string(ORVANTA_RECORD_CORPUS) + "/record_file";
    std::vector<std::string> names = SeedNames(folder, ".txt");
    ASSERT_FALSE(names.empty()) << "no seeds in " << folder;
    for (const std::string& name : names) {
        int32_t ok = Announced(name);
        ASSERT_NE(ok, -1) << name << " announces no result";
        Bytes bytes = ReadFileBytes(folder + "/" + name);
        RecordReading reading;
        int32_t read = ReadRecordText(reinterpret_cast<const char*>(bytes.data()), static_cast<int32_t>(bytes.size()),
                                      &incomingRecord, &reading);
        RecordCheck check;
        // A record is sound when its text is read and its replay agrees with the score it states.
        // The && keeps the replay from running on a record that could not be read, and a "bad-"
        // seed may fail at either stage.
        bool sound =
            read == RecordReadOk && CheckRecordQuietly(incomingRecord, reading.statedScore, &check) == RecordSound;
        EXPECT_EQ(sound, ok == 1) << name;
    }
}

TEST_F(FuzzCorpus, EachHistorySeedIsReadAsItsNameSays)
{
    std::string folder = std::string(ORVANTA_RECORD_CORPUS) + "/history";
    std::vector<std::string> names = SeedNames(folder, ".dat");
    ASSERT_FALSE(names.empty()) << "no seeds in " << folder;
    for (const std::string& name : names) {
        int32_t ok = Announced(name);
        ASSERT_NE(ok, -1) << name << " announces no result";
        Bytes bytes = ReadFileBytes(folder + "/" + name);
        std::vector<HistoryEntry> games;
        EXPECT_EQ(DecodeHistory(bytes.data(), static_cast<int32_t>(bytes.size()), &games), ok ? 0 : 1) << name;
    }
}

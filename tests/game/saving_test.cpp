// saving_test.cpp: the save commands and the settings writes on real files: what a failed write tells and keeps.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/game_state.h"
#include "engine/turn.h"
#include "engine/turn_seam.h"
#include "game/dialogs_seam.h"
#include "game/file_choice_seam.h"
#include "game/game_over_dialogs.h"
#include "game/history_writes.h"
#include "game/ids.h"
#include "game/options_values.h"
#include "game/program_seam.h"
#include "game/save_commands.h"
#include "game/settings_writes.h"
#include "game/shutdown.h"
#include "presentation/drawing_seam.h"
#include "records/file_layer.h"
#include "records/game_history.h"
#include "records/high_scores.h"
#include "records/saved_game.h"
#include "records/settings_file.h"
#include "records/settings_format.h"
#include "tests/records/records_fixture.h"
#include "tests/records/scripted_record_services.h"
#include "tests/support/outward_recorder.h"

namespace {

// What the front end was asked to do: the messages as "caption|text", the run's end.
std::vector<std::string> messages;
int32_t quitRequests;
std::string chosenGameFile;  // empty: the Save dialog is cancelled
const char* typedName = "";
// The leaders table as the player saw it after the game: "name score" of its first two rows.
std::vector<std::string> leadersSeen;

}  // namespace

// The front end's seams, as a player answering the dialogs would.
const char* SettingsLocation() { return settingsFile.c_str(); }
void SettingsWriteEnded(const char*, int32_t) {}
void QuitProgram() { ++quitRequests; }
void ShowErrorMessage(const char* text, const char* caption) { messages.push_back(std::string(caption) + "|" + text); }
const char* ChooseGameFile(int32_t) { return chosenGameFile.empty() ? nullptr : chosenGameFile.c_str(); }
void ReleaseSkinPictures() {}
void ReleaseDrawingSurface() {}
void CloseHelp() {}
void ShowStatistics() {}
void FetchStoredHistory(const char*) {}
void KeepHistory(const char*, const char*) {}
// The games the history file held when each dialog of a game's end opened.
std::vector<size_t> historyAtDialogs;
size_t GamesOnDisk();
int32_t ShowScoreDialog(int32_t templateId, char* name)
{
    historyAtDialogs.push_back(GamesOnDisk());
    if (templateId == IDD_ENTER_NAME) {
        std::strncpy(name, typedName, HighScoreNameSize - 1);
    }
    return 1;
}
void ShowHighScores()
{
    historyAtDialogs.push_back(GamesOnDisk());
    leadersSeen.clear();
    for (int32_t row = 0; row < 2; ++row) {
        const HighScoreEntry& entry = highScoreTables[game.gameType][row];
        char name[HighScoreNameSize];
        CopyHighScoreName(entry, name, HighScoreNameSize);
        leadersSeen.push_back(std::string(name) + " " + std::to_string(entry.score));
    }
}

// The games in the history file beside the settings (0 when it is missing or refused).
size_t GamesOnDisk()
{
    Bytes bytes = ReadFileBytes(ScratchPath(HistoryFileName));
    std::vector<HistoryEntry> games;
    return DecodeHistory(bytes.data(), static_cast<int32_t>(bytes.size()), &games) == 0 ? games.size() : 0;
}

namespace {

std::string SettingsNotSaved(const std::string& path)
{
    return "Settings save error|Unable to write file \"" + path + "\"! The settings and high scores were not saved.";
}

class SavingFlow : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        messages.clear();
        quitRequests = 0;
        chosenGameFile.clear();
        typedName = "";
        leadersSeen.clear();
        historyAtDialogs.clear();
        flow.historyWriteFailed = 0;
        flow.historySetAsideTold = 0;
        flow.startupComplete = 1;
        flow.shutdownDone = 0;
        flow.settingsWriteFailed = 0;
        // A game in progress: three balls, a score, announced balls on free cells.
        game.board[CellIndex(0, 0)] = 3;
        game.board[CellIndex(4, 4)] = 5;
        game.board[CellIndex(8, 8)] = 1;
        game.score = 42;
        game.gameType = GameSquares;
        game.running = 1;
        game.next[0] = {2, 1, 0};
        game.next[1] = {4, 2, 0};
        game.next[2] = {6, 3, 0};
    }
    void TearDown() override
    {
        rmdir((settingsFile + ".new").c_str());
        RecordsTest::TearDown();
    }
};

TEST_F(SavingFlow, ASaveThatCannotBeWrittenIsToldAndKeepsTheOldFileAndTheGame)
{
    chosenGameFile = ScratchPath("kept.orv");
    const Bytes old(100, 0x07);
    WriteFileBytes(chosenGameFile, old);
    const GameState before = game;
    // The disk fills up during the write.
    SetFailingWrite(1);
    SaveGameToChosenFile();
    EXPECT_EQ(messages, (std::vector<std::string>{"Game save error|Unable to write file \"" + chosenGameFile +
                                                  "\"! The game was not saved."}));
    EXPECT_EQ(ReadFileBytes(chosenGameFile), old);
    EXPECT_FALSE(FileExists(chosenGameFile + ".new"));
    EXPECT_EQ(std::memcmp(game.board, before.board, sizeof game.board), 0);
    EXPECT_EQ(game.score, 42);
    EXPECT_EQ(game.gameType, GameSquares);
    EXPECT_EQ(game.running, 1);
    EXPECT_EQ(std::memcmp(game.next, before.next, sizeof game.next), 0);
    EXPECT_EQ(recordedCount, 0) << "the window is left as it was";

    // The player chooses another place, and that works without a word.
    messages.clear();
    chosenGameFile = ScratchPath("elsewhere.orv");
    SaveGameToChosenFile();
    EXPECT_TRUE(messages.empty());
    Bytes saved = ReadFileBytes(chosenGameFile);
    ASSERT_GT(saved.size(), 100u);
    EXPECT_EQ(saved[0], GameSquares);
    EXPECT_EQ(GetLe32(saved, 1), 42);
    std::remove(chosenGameFile.c_str());
    std::remove(ScratchPath("kept.orv").c_str());
}

TEST_F(SavingFlow, ASaveIntoAFolderThatIsNotThereIsToldAndCreatesNothing)
{
    chosenGameFile = ScratchPath("no-such-folder/game.orv");
    SaveGameToChosenFile();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("\"" + chosenGameFile + "\""), std::string::npos);
    EXPECT_FALSE(FileExists(ScratchPath("no-such-folder")));

    // Cancelled: nothing written, nothing told.
    messages.clear();
    chosenGameFile.clear();
    SaveGameToChosenFile();
    EXPECT_TRUE(messages.empty());
}

TEST_F(SavingFlow, ALoadOfAFileThatIsNotASavedGameIsToldAndTheGameGoesOn)
{
    // A good file of this very game, for the end.
    chosenGameFile = ScratchPath("good.orv");
    SaveGameToChosenFile();
    ASSERT_TRUE(messages.empty());
    const std::string good = chosenGameFile;

    Bytes hundred(100, 0);
    hundred[19] = 7;  // a board byte that is no colour and not empty
    const GameState before = game;
    const std::vector<std::pair<std::string, Bytes>> files = {
        {"empty.orv", Bytes{}}, {"short.orv", Bytes(99, 0)}, {"wrong.orv", hundred}};
    for (const auto& [name, bytes] : files) {
        messages.clear();
        chosenGameFile = ScratchPath(name.c_str());
        WriteFileBytes(chosenGameFile, bytes);
        LoadGameFromChosenFile();
        EXPECT_EQ(messages, (std::vector<std::string>{"Load game|'" + name + "' is not a saved Orvanta game."}));
        EXPECT_EQ(std::memcmp(game.board, before.board, sizeof game.board), 0) << name;
        EXPECT_EQ(std::memcmp(game.next, before.next, sizeof game.next), 0) << name;
        EXPECT_EQ(game.score, 42) << name;
        EXPECT_EQ(game.gameType, GameSquares) << name;
        EXPECT_EQ(game.running, 1) << name;
        std::remove(chosenGameFile.c_str());
    }
    // A Windows path that cannot be opened: the name without its folder.
    messages.clear();
    chosenGameFile = "C:\\My Games\\gone.orv";
    LoadGameFromChosenFile();
    EXPECT_EQ(messages, (std::vector<std::string>{"Load game|'gone.orv' is not a saved Orvanta game."}));

    // Cancelled: nothing told. A good file: loaded without a word.
    messages.clear();
    chosenGameFile.clear();
    LoadGameFromChosenFile();
    game.score = 7;
    chosenGameFile = good;
    LoadGameFromChosenFile();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(game.score, 42);
    std::remove(good.c_str());
}

TEST_F(SavingFlow, QuickSaveReachesTheSettingsFileAtOnce)
{
    QuickSaveAndStore();
    EXPECT_TRUE(messages.empty());
    Bytes bytes = ReadFileBytes(settingsFile);
    ASSERT_EQ(bytes.size(), 937u);
    EXPECT_EQ(static_cast<uint32_t>(GetLe32(bytes, SettingsSlotScoreOffset)) ^ ScoreWordMask, 42u);
    EXPECT_EQ(GetLe32(bytes, SettingsSlotBoardOffset + 4 * CellIndex(4, 4)), 5);
    EXPECT_EQ(GetLe32(bytes, SettingsSlotBoardOffset + 4 * CellIndex(8, 8)), 1);
    EXPECT_EQ(GetLe32(bytes, SettingsSlotBoardOffset + 4 * CellIndex(1, 1)), EmptyCell);
    // next[0] carries the game type.
    EXPECT_EQ(GetLe32(bytes, SettingsSlotNextOffset), 2 + 10 * 1 + SlotTypeFactor * GameSquares);
}

TEST_F(SavingFlow, AFailingSettingsFileIsToldOnceKeepsItsOldBytesAndIsToldAgainAtTheEnd)
{
    QuickSaveAndStore();
    const Bytes first = ReadFileBytes(settingsFile);
    // A folder in the way of the new file: every write fails until it is gone.
    ASSERT_EQ(mkdir((settingsFile + ".new").c_str(), 0700), 0);
    game.score = 43;
    QuickSaveAndStore();
    game.score = 44;
    QuickSaveAndStore();
    EXPECT_EQ(messages, (std::vector<std::string>{SettingsNotSaved(settingsFile)}));
    EXPECT_EQ(ReadFileBytes(settingsFile), first);

    // The way is free again: the next write goes through silently.
    rmdir((settingsFile + ".new").c_str());
    game.score = 45;
    QuickSaveAndStore();
    EXPECT_EQ(messages.size(), 1u);
    const Bytes second = ReadFileBytes(settingsFile);
    EXPECT_EQ(static_cast<uint32_t>(GetLe32(second, SettingsSlotScoreOffset)) ^ ScoreWordMask, 45u);

    // The disk fills up at the end of the run: one message, the file of the last good write, no new
    // file left, and the run still ends.
    messages.clear();
    SetFailingWrite(1);
    Shutdown();
    Shutdown();
    EXPECT_EQ(messages, (std::vector<std::string>{SettingsNotSaved(settingsFile)}));
    EXPECT_EQ(ReadFileBytes(settingsFile), second);
    EXPECT_FALSE(FileExists(settingsFile + ".new"));
    EXPECT_EQ(quitRequests, 1);
}

TEST_F(SavingFlow, TheEndOfARunTellsItsFailureAlsoWhenTheRunWasToldBefore)
{
    ASSERT_EQ(mkdir((settingsFile + ".new").c_str(), 0700), 0);
    QuickSaveAndStore();
    Shutdown();
    EXPECT_EQ(messages, (std::vector<std::string>{SettingsNotSaved(settingsFile), SettingsNotSaved(settingsFile)}));
    EXPECT_FALSE(FileExists(settingsFile));
    EXPECT_EQ(quitRequests, 1);
}

TEST_F(SavingFlow, ANewHighScoreIsOnDiskWithTheScoresAnotherCopyStoredMeanwhile)
{
    // Another copy of the game, started from the same folder, stored a 700 in the Squares table.
    highScoreTables[GameSquares][0].score = 700;
    StoreHighScoreName(&highScoreTables[GameSquares][0], "other");
    ASSERT_EQ(WriteSettingsFile(settingsFile.c_str()), 0);
    // This copy read the file before that, so it holds the first-start tables.
    ResetHighScores();

    game.score = 500;
    typedName = "Kim";
    GameOver();
    EXPECT_TRUE(messages.empty());
    // The leaders table shows both, and the file holds both, without waiting for the end of the run.
    EXPECT_EQ(leadersSeen, (std::vector<std::string>{"other 700", "Kim 500"}));
    ASSERT_EQ(ReadSettings(settingsFile.c_str()), 0);
    char name[HighScoreNameSize];
    CopyHighScoreName(highScoreTables[GameSquares][0], name, HighScoreNameSize);
    EXPECT_STREQ(name, "other");
    CopyHighScoreName(highScoreTables[GameSquares][1], name, HighScoreNameSize);
    EXPECT_STREQ(name, "Kim");
    EXPECT_EQ(highScoreTables[GameSquares][1].score, 500);
}

TEST_F(SavingFlow, AFinishedGameIsInTheHistoryFileBeforeTheFirstDialogOfItsEnd)
{
    StartHistory(0xA11CEu, SettingsLocation());
    game.moveCount = 12;
    scriptedUtcSeconds = 1797600000;
    GameOver();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(historyAtDialogs, (std::vector<size_t>{1, 1}));
    Bytes bytes = ReadFileBytes(ScratchPath(HistoryFileName));
    std::vector<HistoryEntry> games;
    ASSERT_EQ(DecodeHistory(bytes.data(), static_cast<int32_t>(bytes.size()), &games), 0);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].endedAt, 1797600000);
    EXPECT_EQ(games[0].run, 0xA11CEu);
    EXPECT_EQ(games[0].serial, 1u);
    EXPECT_EQ(games[0].gameType, GameSquares);
    EXPECT_EQ(games[0].score, 42);
    EXPECT_EQ(games[0].moves, 12);
    // A game left for a new one after a move is the run's second; one left before any move is none.
    game.running = 1;
    game.score = 7;
    game.moveCount = 1;
    RecordAbandonedGame();
    game.moveCount = 0;
    RecordAbandonedGame();
    EXPECT_EQ(GamesOnDisk(), 2u);
    EXPECT_EQ(gameHistory.back().serial, 2u);
}

TEST_F(SavingFlow, AFailedHistoryWriteIsToldOnceKeepsTheOldFileAndTheGameComesInAtTheNextWrite)
{
    StartHistory(1, SettingsLocation());
    GameOver();
    const Bytes old = ReadFileBytes(ScratchPath(HistoryFileName));
    // Two writes in a row fail (the disk is full); the second says nothing more.
    for (int32_t failing = 0; failing < 2; ++failing) {
        SetFailingWrite(1);
        game.running = 1;
        GameOver();
    }
    EXPECT_EQ(messages,
              (std::vector<std::string>{"Settings save error|Unable to write file \"" + ScratchPath(HistoryFileName) +
                                        "\"! The history of finished games was not saved."}));
    EXPECT_EQ(ReadFileBytes(ScratchPath(HistoryFileName)), old);
    SetFailingWrite(0);
    game.running = 1;
    GameOver();
    EXPECT_EQ(GamesOnDisk(), 4u);
}

TEST_F(SavingFlow, ADamagedHistoryIsSetAsideAtTheStartAndToldOnce)
{
    const Bytes damaged = {'O', 'R', 'V', 'H', 1, 0, 0, 0, 5};
    WriteFileBytes(ScratchPath(HistoryFileName), damaged);
    StartHistory(1, SettingsLocation());
    const std::string aside = ScratchPath(HistoryFileName) + ".damaged-1";
    EXPECT_EQ(messages,
              (std::vector<std::string>{"Statistics|The history of finished games was damaged. It is kept as \"" +
                                        aside + "\", and a new history begins."}));
    EXPECT_EQ(ReadFileBytes(aside), damaged);
    // Another copy writes a damaged file again: set aside beside the first, not told a second time.
    WriteFileBytes(ScratchPath(HistoryFileName), damaged);
    GameOver();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(ReadFileBytes(ScratchPath(HistoryFileName) + ".damaged-2"), damaged);
    EXPECT_EQ(GamesOnDisk(), 1u);
}

void KeepJumpTimer(uint32_t) {}

TEST_F(SavingFlow, OptionsOkReachesTheSettingsFileAtOnce)
{
    OptionsControls controls = ControlsFromSettings();
    controls.typeChecked[GameLines] = 0;
    controls.typeChecked[GameBlocks] = 1;
    controls.hintChecked[3] = 0;
    controls.hintChecked[1] = 1;
    controls.idleEntry = 9;
    StoreOptions(controls, KeepJumpTimer);
    EXPECT_TRUE(messages.empty());
    Bytes bytes = ReadFileBytes(settingsFile);
    ASSERT_EQ(bytes.size(), 937u);
    EXPECT_EQ(GetLe32(bytes, SettingsHintWordOffset), 1 + HintWordTypeFactor * GameBlocks);
    EXPECT_EQ(GetLe32(bytes, SettingsIdleSecondsOffset), 9);
}

}  // namespace

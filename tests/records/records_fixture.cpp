// records_fixture.cpp: the shared set-up of the records tests.
#include "tests/records/records_fixture.h"

#include <cstdio>
#include <algorithm>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/game_state.h"
#include "records/file_layer.h"
#include "records/game_history.h"
#include "records/high_scores.h"
#include "records/saved_game.h"
#include "records/settings_file.h"
#include "records/step_back.h"
#include "tests/records/scripted_record_services.h"
#include "tests/support/outward_recorder.h"

std::string settingsFile;

std::string ScratchPath(const char* name)
{
    // The process id keeps test processes that run side by side out of each other's files.
    std::string folder = "/tmp/orvanta-records-" + std::to_string(getpid());
    // The result is ignored because the folder already exists from the second call on.
    mkdir(folder.c_str(), 0700);
    return folder + "/" + name;
}

void WriteFileBytes(const std::string& path, const Bytes& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    // A fatal assertion needs a function that returns void, and it leaves this helper only: the
    // calling test runs on.
    ASSERT_NE(file, nullptr);
    // Empty input still creates a file of length 0, which the tests of empty files need.
    if (!bytes.empty()) {
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    }
    std::fclose(file);
}

Bytes ReadFileBytes(const std::string& path)
{
    Bytes bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    // A missing file and an empty one look the same here; FileExists tells them apart.
    if (!file) return bytes;
    // An int, so that the byte 255, which marks an empty cell in saved games, is not taken for
    // EOF.
    int c;
    while ((c = std::fgetc(file)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
    std::fclose(file);
    return bytes;
}

bool FileExists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

void PutLe32(Bytes& bytes, int32_t offset, int32_t value)
{
    uint32_t v = static_cast<uint32_t>(value);
    // Lowest byte first: 806 = 0x326 becomes 26 03 00 00. An offset outside the bytes throws from
    // at() instead of writing past the end.
    for (int32_t i = 0; i < 4; i++) bytes.at(offset + i) = static_cast<uint8_t>(v >> (8 * i));
}

void PutLe16(Bytes& bytes, int32_t offset, int16_t value)
{
    uint16_t v = static_cast<uint16_t>(value);
    bytes.at(offset) = static_cast<uint8_t>(v);
    bytes.at(offset + 1) = static_cast<uint8_t>(v >> 8);
}

int32_t GetLe32(const Bytes& bytes, int32_t offset)
{
    uint32_t v = 0;
    // Each byte is widened to unsigned before the shift, so the top byte can fill the sign bit
    // without overflowing an int.
    for (int32_t i = 0; i < 4; i++) v |= static_cast<uint32_t>(bytes.at(offset + i)) << (8 * i);
    return static_cast<int32_t>(v);
}

int16_t GetLe16(const Bytes& bytes, int32_t offset)
{
    // The shift binds before the or: 0x70 and 0x11 give 0x1170 = 4464. The cast then turns 0xFFFF
    // into -1.
    return static_cast<int16_t>(bytes.at(offset) | bytes.at(offset + 1) << 8);
}

namespace {

// The history file beside the settings and what its writes leave beside it.
void RemoveHistoryFiles()
{
    std::string history = ScratchPath(HistoryFileName);
    for (const char* suffix : {"", ".new", ".damaged-1", ".damaged-2", ".damaged-3"}) {
        std::remove((history + suffix).c_str());
    }
}

}  // namespace

void RecordsTest::SetUp()
{
    ResetRecorder();
    ResetRecordServices();
    std::memset(&game, 0, sizeof game);
    // Must follow the memset: a zero cell is a ball of colour 0, not an empty cell.
    ClearGameBoard();
    ResetSettings();
    ResetQuickSaveSlot();
    ResetHighScores();
    std::memset(&undoSnapshot, 0, sizeof undoSnapshot);
    settings.formatByte = DefaultFormatByte;
    settings.reservedWord = 0;
    SetFailingWrite(0);
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name() + ".ini";
    // Parameterised tests have slashes in their names, which would be read as folders in the path.
    for (char& c : name)
        if (c == '/') c = '_';
    settingsFile = ScratchPath(name.c_str());
    std::remove(settingsFile.c_str());
    // The history file has one fixed name for the whole process, unlike the settings file, so what
    // one test leaves would reach the next.
    RemoveHistoryFiles();
    gameHistory.clear();
}

void RecordsTest::TearDown()
{
    // A test that stops at a fatal assertion may not have switched its write failure off again.
    SetFailingWrite(0);
    std::remove(settingsFile.c_str());
    RemoveHistoryFiles();
    gameHistory.clear();
    // Only succeeds once every test has taken its scratch files away again.
    rmdir(ScratchPath("").c_str());
}

void ClearGameBoard()
{
    for (int32_t& cell : game.board) cell = EmptyCell;
}

std::vector<int32_t> RecordedOps(int32_t from)
{
    std::vector<int32_t> ops;
    for (int32_t i = from; i < recordedCount; i++) ops.push_back(recordedCalls[i].op);
    return ops;
}

void ExpectWholeRedraw(const std::vector<int32_t>& ops, bool withMarkers)
{
    auto count = [&](int32_t op) { return std::count(ops.begin(), ops.end(), op); };
    // A missing op gives the size of the list, which still passes as "after the background"; the
    // count checks are what report it.
    auto at = [&](int32_t op) { return std::find(ops.begin(), ops.end(), op) - ops.begin(); };
    EXPECT_EQ(count(OpSetStepBackAvailable), 1);
    // Fatal, because the order checks below need the background's position.
    ASSERT_EQ(count(OpDrawBackground), 1);
    for (int32_t op : {OpDrawNextPreview, OpDrawBestScore, OpDrawScore, OpDrawClock, OpDrawGameType, OpDrawBoard}) {
        EXPECT_EQ(count(op), 1) << "op " << op;
        EXPECT_LT(at(OpDrawBackground), at(op)) << "op " << op << " is covered by the background";
    }
    EXPECT_EQ(count(OpDrawNextHints), withMarkers ? 1 : 0);
    if (withMarkers) {
        EXPECT_LT(at(OpDrawBoard), at(OpDrawNextHints)) << "the markers are drawn over the board";
    }
    // Eight is the step-back item, the background and the six displays of the loop. With each
    // counted once, an equal total leaves no room for another op.
    EXPECT_EQ(ops.size(), 8u + (withMarkers ? 1u : 0u)) << "nothing else is drawn";
}

// records_fixture.h: a clean process state and scratch files for the records tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// The settings file of the running test, handed to ReadSettings and WriteSettingsFileAtEnd.
extern std::string settingsFile;

// A path in a folder of this test process; name tells the tests apart.
std::string ScratchPath(const char* name);
void WriteFileBytes(const std::string& path, const Bytes& bytes);
// The file's bytes; empty when it does not exist.
Bytes ReadFileBytes(const std::string& path);
bool FileExists(const std::string& path);

void PutLe32(Bytes& bytes, int32_t offset, int32_t value);
void PutLe16(Bytes& bytes, int32_t offset, int16_t value);
int32_t GetLe32(const Bytes& bytes, int32_t offset);
int16_t GetLe16(const Bytes& bytes, int32_t offset);

// The recorder, the services, the game, the options, the slot, the tables, step back and the file seam
// back to a first start; settingsFile names a fresh scratch file.
struct RecordsTest : ::testing::Test {
    void SetUp() override;
    void TearDown() override;
};

// Board of the tests: every cell empty but the listed ones.
void ClearGameBoard();
// The ops recorded so far, from the first call at or after index from.
std::vector<int32_t> RecordedOps(int32_t from = 0);
// What the player must see after a resume or a step back, whatever the order of the disjoint displays:
// the step-back item greyed, the background before everything, each display and the board once, and the
// next-ball markers over the board (withMarkers) or not drawn at all; nothing else.
void ExpectWholeRedraw(const std::vector<int32_t>& ops, bool withMarkers);

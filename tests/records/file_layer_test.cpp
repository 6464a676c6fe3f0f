// file_layer_test.cpp: the native file layer: reading, sizes, and a replacing write that cannot destroy.
#include <cstdio>

#include "records/file_layer.h"
#include "tests/records/records_fixture.h"

using FileLayer = RecordsTest;

namespace {
// Neighbouring bytes differ by 7 modulo 256, so seed 1 gives 1, 8, 15. Since 7 is odd, a value
// comes back only after 256 bytes, and shifted or repeated bytes show up in a comparison.
Bytes Pattern(int32_t length, uint8_t seed)
{
    Bytes bytes(static_cast<size_t>(length));
    for (int32_t i = 0; i < length; i++) bytes[static_cast<size_t>(i)] = static_cast<uint8_t>(seed + 7 * i);
    return bytes;
}
}  // namespace

TEST_F(FileLayer, ReplaceWritesEveryByteAndReadingGivesThemBack)
{
    std::string path = ScratchPath("layer.bin");
    // Three full chunks and five bytes more, so the last write is a partial one.
    Bytes data = Pattern(3 * FileWriteChunk + 5, 1);
    ASSERT_EQ(FileReplace(path.c_str(), data.data(), static_cast<int32_t>(data.size())), 0);
    EXPECT_FALSE(FileExists(path + ".new"));

    FileHandle file;
    ASSERT_EQ(FileOpenRead(path.c_str(), &file), 0);
    // Ten bytes larger than the file: the read has to stop at the end of the file and return the
    // true count, not the size it was asked for.
    Bytes read(data.size() + 10);
    EXPECT_EQ(FileRead(&file, read.data(), static_cast<int32_t>(read.size())), static_cast<int32_t>(data.size()));
    // At the end of the file a read gives 0, the same result a closed handle gives in the next
    // test.
    EXPECT_EQ(FileRead(&file, read.data(), 4), 0);
    FileClose(&file);
    EXPECT_EQ(file.handle, nullptr);
    read.resize(data.size());
    EXPECT_EQ(read, data);
    std::remove(path.c_str());
}

TEST_F(FileLayer, MissingFileCannotBeOpenedAndAClosedHandleReadsNothing)
{
    FileHandle file;
    EXPECT_EQ(FileOpenRead(ScratchPath("absent.bin").c_str(), &file), 1);
    EXPECT_EQ(file.handle, nullptr);
    EXPECT_EQ(FileOpenRead(nullptr, &file), 1);
    uint8_t byte = 0;
    EXPECT_EQ(FileRead(&file, &byte, 1), 0);
    FileClose(&file);
}

TEST_F(FileLayer, AWriteFailingMidwayKeepsTheOldFileWhole)
{
    std::string path = ScratchPath("keep.bin");
    Bytes old = Pattern(100, 9);
    WriteFileBytes(path, old);
    // Two chunks and one byte take three writes, so failing numbers 1, 2 and 3 hit the first
    // chunk, the second chunk and the single last byte.
    Bytes data = Pattern(2 * FileWriteChunk + 1, 3);
    // Each case: the write call that fails (the first, one in the middle, the last).
    for (int32_t failing : {1, 2, 3}) {
        SetFailingWrite(failing);
        EXPECT_EQ(FileReplace(path.c_str(), data.data(), static_cast<int32_t>(data.size())), 1) << failing;
        EXPECT_EQ(ReadFileBytes(path), old) << failing;
        EXPECT_FALSE(FileExists(path + ".new")) << failing;
    }
    // The seam counts from when it was set, so the same number fails again after a reset.
    SetFailingWrite(0);
    // With the seam set to 0 no write fails, so the same call now has to replace the old bytes.
    EXPECT_EQ(FileReplace(path.c_str(), data.data(), static_cast<int32_t>(data.size())), 0);
    EXPECT_EQ(ReadFileBytes(path), data);
    std::remove(path.c_str());
}

TEST_F(FileLayer, AFolderThatDoesNotExistWritesNothing)
{
    std::string path = ScratchPath("no-such-folder/file.bin");
    uint8_t byte = 1;
    EXPECT_EQ(FileReplace(path.c_str(), &byte, 1), 1);
    EXPECT_FALSE(FileExists(path));
    EXPECT_EQ(FileReplace(nullptr, &byte, 1), 1);
}

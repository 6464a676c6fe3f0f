// skintool_tests.cpp: the skin tool: pictures in, layout text, pack/unpack round trips, and check's reports.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tools/skintool/image_files.h"
#include "tools/skintool/layout_text.h"
#include "tools/skintool/skin_tool.h"

namespace {

// Tests the skin tool from the picture decoders up to whole pack and unpack runs on temporary
// files. MakeBmp builds known BMP bytes for the decoder tests and the round trip. CleanFixture,
// turned into skin bytes by Encode, is the base of the check tests: a case spoils the fixture or
// its bytes, and the wanted phrase must turn up among the reported problems. Pictures are held
// bottom row first, blue-green-red, without row padding, and the hand-computed pixel positions
// depend on that. Temporary names carry the running test's name, so the tests do not share files.
std::string TempPath(const std::string& name)
{
    // The test info is null outside a running test, so this cannot be called from a static
    // initialiser.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string unique = std::string(test->test_suite_name()) + "_" + test->name();
    // gtest puts slashes into the names of parameterised tests; left in, they would be read as
    // folders.
    for (char& c : unique) {
        if (c == '/') {
            c = '_';
        }
    }
    return testing::TempDir() + "skintool_" + unique + "_" + name;
}

// Returns an empty vector for a file that cannot be opened, the same as for an empty file.
// AbsentRecordsStayAbsent relies on this to show that a picture was not written.
std::vector<uint8_t> ReadAll(const std::string& path)
{
    std::vector<uint8_t> bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return bytes;
    }
    int c;
    while ((c = std::fgetc(file)) != EOF) {
        bytes.push_back(static_cast<uint8_t>(c));
    }
    std::fclose(file);
    return bytes;
}

// Returns void because a gtest ASSERT cannot be used in a function with a result. A failure leaves
// only this helper: the calling test is marked as failed but runs on.
void WriteAll(const std::string& path, const std::vector<uint8_t>& bytes)
{
    ASSERT_EQ(WriteFileBytes(path.c_str(), bytes), 0) << path;
}

void WriteText(const std::string& path, const std::string& text)
{
    WriteAll(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// Appends the low `count` bytes of value, lowest first, whatever the byte order of the machine: 54
// with count 4 becomes 36 00 00 00 in hex. count must not pass 4, since shifting a 32-bit value by
// 32 or more is undefined.
void Put(std::vector<uint8_t>* out, uint32_t value, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        out->push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

// A 24-bit BMP whose pixel (x, y) (y from the top) is {x, y, x + y} in blue-green-red, rows
// padded to 4 bytes; `topDown` stores the top row first with a negative height.
std::vector<uint8_t> MakeBmp(int32_t width, int32_t height, int32_t topDown)
{
    // Rounds the 3-byte pixels of a row up to a multiple of 4: width 3 gives 9 bytes and a stride
    // of 12, width 4 gives 12 and 12, width 5 gives 15 and 16.
    int32_t stride = (width * 3 + 3) / 4 * 4;
    std::vector<uint8_t> bmp = {'B', 'M'};
    // The 14-byte file header and the 40-byte info header make the pixel offset 54. The damage
    // cases below write straight into these bytes, so their order matters: header size at 14,
    // width at 18, height at 22, bits per pixel at 28, compression at 30.
    Put(&bmp, 54 + stride * height, 4);
    Put(&bmp, 0, 4);
    Put(&bmp, 54, 4);
    Put(&bmp, 40, 4);
    Put(&bmp, static_cast<uint32_t>(width), 4);
    Put(&bmp, static_cast<uint32_t>(topDown ? -height : height), 4);
    Put(&bmp, 1, 2);
    Put(&bmp, 24, 2);
    Put(&bmp, 0, 4);
    Put(&bmp, 0, 4);
    Put(&bmp, 2834, 4);
    Put(&bmp, 2834, 4);
    Put(&bmp, 0, 4);
    Put(&bmp, 0, 4);
    for (int32_t stored = 0; stored < height; ++stored) {
        // Bottom-up with height 3, stored row 0 is y 2 and stored row 2 is y 0.
        int32_t y = topDown ? stored : height - 1 - stored;
        for (int32_t x = 0; x < width; ++x) {
            bmp.push_back(static_cast<uint8_t>(x));
            bmp.push_back(static_cast<uint8_t>(y));
            bmp.push_back(static_cast<uint8_t>(x + y));
        }
        for (int32_t pad = width * 3; pad < stride; ++pad) {
            bmp.push_back(0xEE);  // padding must never reach the picture
        }
    }
    return bmp;
}

TEST(SkinToolPictures, BmpRowsComeOutBottomUpWithoutPadding)
{
    for (int32_t topDown : {0, 1}) {
        // These widths give 1, 3, 0 and 1 bytes of padding, so a row that needs none and one with
        // the largest amount are both covered.
        for (int32_t width : {1, 3, 4, 5}) {
            std::vector<uint8_t> bmp = MakeBmp(width, 3, topDown);
            SkinPicture picture;
            std::string error;
            ASSERT_EQ(DecodeBmp(bmp.data(), bmp.size(), &picture, &error), 0) << error;
            ASSERT_EQ(picture.width, width);
            ASSERT_EQ(picture.height, 3);
            ASSERT_EQ(picture.pixels.size(), static_cast<size_t>(width * 3 * 3));
            for (int32_t row = 0; row < 3; ++row) {  // row 0 is the bottom row, y = 2
                int32_t y = 2 - row;
                for (int32_t x = 0; x < width; ++x) {
                    const uint8_t* p = &picture.pixels[(row * width + x) * 3];
                    EXPECT_EQ(p[0], x);
                    EXPECT_EQ(p[1], y);
                    EXPECT_EQ(p[2], x + y) << "topDown " << topDown << " width " << width;
                }
            }
        }
    }
}

TEST(SkinToolPictures, DamagedOrForeignBmpIsRefused)
{
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>*)> damage;
        const char* error;
    };
    // Each lambda patches a valid 3 x 2 file of 78 bytes. The missing row case drops 4 bytes: the
    // 3 padding bytes and one byte of the last pixel. 0x7F in byte 12 raises the pixel offset from
    // 54 to 0x7F0036, and 0x10 in byte 20 makes the width 0x100003, over a million pixels.
    const Case cases[] = {
        {"cut in the header", [](std::vector<uint8_t>* b) { b->resize(30); }, "cut short"},
        {"last row missing", [](std::vector<uint8_t>* b) { b->resize(b->size() - 4); }, "ends before"},
        {"pixel offset past the end", [](std::vector<uint8_t>* b) { (*b)[12] = 0x7F; }, "ends before"},
        {"8 bits per pixel", [](std::vector<uint8_t>* b) { (*b)[28] = 8; }, "24-bit"},
        {"run-length compressed", [](std::vector<uint8_t>* b) { (*b)[30] = 1; }, "24-bit"},
        {"old core header", [](std::vector<uint8_t>* b) { (*b)[14] = 12; }, "old-style"},
        {"width 0", [](std::vector<uint8_t>* b) { std::memset(&(*b)[18], 0, 4); }, "no pixels"},
        {"height INT32_MIN",
         [](std::vector<uint8_t>* b) {
             // Bytes 22 to 25 become 00 00 00 80, which is INT32_MIN. Its negation does not fit an
             // int32_t, so a decoder cannot just flip the sign to get a row count.
             std::memset(&(*b)[22], 0, 4);
             (*b)[25] = 0x80;
         },
         "too large"},
        {"huge width", [](std::vector<uint8_t>* b) { (*b)[20] = 0x10; }, "too large"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bmp = MakeBmp(3, 2, 0);
        c.damage(&bmp);
        SkinPicture picture;
        std::string error;
        EXPECT_EQ(DecodeBmp(bmp.data(), bmp.size(), &picture, &error), 1) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
}

TEST(SkinToolPictures, PngWithAlphaIsFlattenedAndDamagedPngRefused)
{
    // Two pixels: opaque orange and fully transparent white.
    const uint8_t rgba[] = {250, 140, 20, 255, 255, 255, 255, 0};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = 2;
    image.height = 1;
    image.format = PNG_FORMAT_RGBA;
    std::string path = TempPath("alpha.png");
    ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, rgba, 0, nullptr));
    SkinPicture picture;
    std::string error;
    ASSERT_EQ(ReadPictureFile(path.c_str(), &picture, &error), 0) << error;
    // Opaque 250, 140, 20 turns round to 20, 140, 250. The transparent pixel comes out black
    // although its stored colour is white, so flattening is onto black.
    EXPECT_EQ(picture.pixels, (std::vector<uint8_t>{20, 140, 250, 0, 0, 0}));

    std::vector<uint8_t> damaged = ReadAll(path);
    // Half the file still holds the PNG signature, so it is recognised as a PNG and fails later,
    // while decoding.
    damaged.resize(damaged.size() / 2);
    WriteAll(path, damaged);
    EXPECT_EQ(ReadPictureFile(path.c_str(), &picture, &error), 1);
    EXPECT_NE(error.find("damaged PNG"), std::string::npos) << error;

    // The name still ends in .png, so the answer has to come from the content rather than the
    // extension.
    WriteText(path, "GIF89a and then some");
    EXPECT_EQ(ReadPictureFile(path.c_str(), &picture, &error), 1);
    EXPECT_NE(error.find("neither a PNG nor a BMP"), std::string::npos) << error;
    EXPECT_EQ(ReadPictureFile(TempPath("missing.png").c_str(), &picture, &error), 1);
}

std::string FullLayoutText()
{
    std::string text;
    for (int32_t i = 0; i < SkinLayoutFieldCount; ++i) {
        text += std::string(LayoutFieldNames[i]) + " " + std::to_string(i * 1000) + "\n";
    }
    return text;
}

TEST(SkinToolLayout, ReadsWhatItWritesWithCommentsAndLineEndings)
{
    int32_t layout[SkinLayoutFieldCount];
    for (int32_t i = 0; i < SkinLayoutFieldCount; ++i) {
        // The first field takes the largest value allowed and the others are non-zero, so a field
        // the parser skipped would still hold the 0 of `back` and be caught.
        layout[i] = i == 0 ? 65535 : i * 7;
    }
    int32_t back[SkinLayoutFieldCount] = {};
    std::string error;
    ASSERT_EQ(ParseLayoutText(FormatLayoutText(layout), back, &error), 0) << error;
    EXPECT_EQ(std::memcmp(layout, back, sizeof layout), 0);

    std::string crlf = "# a comment line\r\n\r\n";
    for (int32_t i = 0; i < SkinLayoutFieldCount; ++i) {
        crlf += std::string("  ") + LayoutFieldNames[i] + "\t" + std::to_string(i) + "   # why\r\n";
    }
    ASSERT_EQ(ParseLayoutText(crlf, back, &error), 0) << error;
    EXPECT_EQ(back[FieldPreviewY2], FieldPreviewY2);
    EXPECT_EQ(back[FieldTileSize], 0);
}

TEST(SkinToolLayout, ReportsTheFaultyLine)
{
    struct Case {
        std::string text;
        const char* error;
    };
    const std::string full = FullLayoutText();
    // Lines are counted from 1. The cases with a bad boardX and nothing else expect the number to
    // be reported even though the other fields are missing too. 0000000000012 is 12 by value and
    // must still be refused. The last case but one cuts the first line, tileSize, off the full
    // text.
    const Case cases[] = {
        {full + "tilesize 3\n", "line 22: unknown name \"tilesize\""},
        {full + "boardX 3\n", "line 22: boardX is given twice"},
        {"boardX\n" + full, "line 1: boardX needs a whole number"},
        {"boardX 65536\n", "boardX needs a whole number from 0 to 65535, not \"65536\""},
        {"boardX -1\n", "not \"-1\""},
        {"boardX 12px\n", "not \"12px\""},
        {"boardX 0000000000012\n", "not \"0000000000012\""},
        {full.substr(full.find('\n') + 1), "missing tileSize"},
        {"", "missing tileSize, cellPitch, boardX"},
    };
    for (const Case& c : cases) {
        int32_t layout[SkinLayoutFieldCount] = {};
        std::string error;
        EXPECT_EQ(ParseLayoutText(c.text, layout, &error), 1) << c.error;
        EXPECT_NE(error.find(c.error), std::string::npos) << "wanted \"" << c.error << "\", got \"" << error << "\"";
    }
}

// A tiny skin that is clean: tileSize 2, cellPitch 3, a 40 x 40 plain background with the board
// at (1, 1) and every display inside it, sheets whose widths are whole numbers of cells.
struct Fixture {
    int32_t layout[SkinLayoutFieldCount];
    SkinPicture pictures[SkinRecordCount];
};

// Every picture of the fixture is one grey, so sprites and cells carry the background.
constexpr uint8_t FixtureGrey = 90;

SkinPicture Plain(int32_t width, int32_t height, uint8_t shade = FixtureGrey)
{
    SkinPicture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.assign(static_cast<size_t>(width) * height * 3, shade);
    return picture;
}

Fixture CleanFixture()
{
    Fixture f;
    // The values follow the order of the layout fields, tileSize first. The board has 9 cells a
    // side: 8 x 3 + 2 = 26 pixels, so it covers (1, 1) to (27, 27). The displays start at x 30, to
    // its right, each 2 pixels high: score at y 1, best score at 4, clock at 7, next colours at
    // 10, game type at 13.
    const int32_t layout[SkinLayoutFieldCount] = {2,  3, 1,  1,  0,  30, 1,  30, 4,  0, 1,
                                                  30, 7, 30, 13, 30, 10, 32, 10, 34, 10};
    std::memcpy(f.layout, layout, sizeof layout);
    f.pictures[RoleBackground] = Plain(40, 40);
    // 25 frames by 7 colours of 2-pixel sprites make 50 x 14. The strips below hold 10, 7, 10 and
    // 3 cells, each 1 pixel wide and 2 high.
    f.pictures[RoleBalls] = Plain(50, 14);
    f.pictures[RoleScoreDigits] = Plain(10, 2);
    f.pictures[RoleNextColors] = Plain(7, 2);
    f.pictures[RoleClockDigits] = Plain(10, 2);
    f.pictures[RoleGameTypes] = Plain(3, 2);
    return f;
}

// Builds the skin bytes straight from memory, without PackSkin. A picture of width 0 keeps its
// zeroed source and so becomes an absent record. The sources point into the pixel vectors of f, so
// f must stay unchanged until EncodeSkin returns.
std::vector<uint8_t> Encode(const Fixture& f)
{
    SkinImageSource sources[SkinRecordCount] = {};
    for (int32_t i = 0; i < SkinRecordCount; ++i) {
        if (f.pictures[i].width > 0) {
            sources[i] = {f.pictures[i].width, f.pictures[i].height, f.pictures[i].pixels.data()};
        }
    }
    std::vector<uint8_t> bytes;
    EXPECT_EQ(EncodeSkin(f.layout, sources, &bytes), 0);
    return bytes;
}

std::string Joined(const std::vector<std::string>& problems)
{
    std::string all;
    for (const std::string& p : problems) {
        all += "  " + p + "\n";
    }
    return all;
}

// Guards the cases below: a wanted problem proves something only if the unchanged fixture reports
// none.
TEST(SkinToolCheck, TheCleanFixtureIsClean)
{
    std::vector<uint8_t> bytes = Encode(CleanFixture());
    std::vector<std::string> problems;
    EXPECT_EQ(CheckSkinBytes(bytes.data(), bytes.size(), &problems), 0) << Joined(problems);
}

TEST(SkinToolCheck, ReportsLayoutAndSheetFaults)
{
    struct Case {
        const char* what;
        std::function<void(Fixture*)> change;
        const char* problem;
    };
    // Sizes and positions are picked just past a limit. With boardX 15 the 26-pixel board ends at
    // 41 on a background of 40; 14 would still fit. Five score digits of 1 pixel with four gaps of
    // 2 take 13 pixels, 30 to 43. The clock's five digits with two group gaps of 3 take 11, 30 to
    // 41. Nine pixels over 10 clock cells give a cell width of 0 and leave 9 columns over.
    const Case cases[] = {
        {"ball sheet one sprite short", [](Fixture* f) { f->pictures[RoleBalls] = Plain(48, 14); },
         "the ball sheet is 48 x 14; 25 x 7 sprites of tileSize 2 need at least 50 x 14"},
        {"ball sheet one row short", [](Fixture* f) { f->pictures[RoleBalls] = Plain(50, 12); },
         "the ball sheet is 50 x 12"},
        {"score digits 11 wide", [](Fixture* f) { f->pictures[RoleScoreDigits] = Plain(11, 2); },
         "the scoredigits sheet is 11 wide, not a multiple of its 10 cells: the last 1 pixel columns"},
        {"next colours 8 wide", [](Fixture* f) { f->pictures[RoleNextColors] = Plain(8, 2); },
         "the nextcolors sheet is 8 wide, not a multiple of its 7 cells"},
        {"clock digits 9 wide", [](Fixture* f) { f->pictures[RoleClockDigits] = Plain(9, 2); },
         "not a multiple of its 10 cells: the last 9 pixel columns are never shown and the cells have no width"},
        {"game types 4 wide", [](Fixture* f) { f->pictures[RoleGameTypes] = Plain(4, 2); },
         "the gametypes sheet is 4 wide, not a multiple of its 3 cells"},
        {"board one pixel too far right", [](Fixture* f) { f->layout[FieldBoardX] = 15; },
         "the board (15, 1) to (41, 27) falls outside the 40 x 40 background"},
        {"board one pixel too low", [](Fixture* f) { f->layout[FieldBoardY] = 15; }, "the board (1, 15) to (27, 41)"},
        {"score past the right edge", [](Fixture* f) { f->layout[FieldScoreX] = 36; }, "the score (36, 1) to (41, 3)"},
        {"best score past the bottom", [](Fixture* f) { f->layout[FieldBestScoreY] = 39; },
         "the best score (30, 39) to (35, 41)"},
        {"score gap pushes the fifth digit out", [](Fixture* f) { f->layout[FieldScoreDigitGap] = 2; },
         "the score (30, 1) to (43, 3)"},
        {"clock group gaps push it out", [](Fixture* f) { f->layout[FieldClockGroupGap] = 3; },
         "the clock (30, 7) to (41, 9)"},
        {"third next place out", [](Fixture* f) { f->layout[FieldPreviewX2] = 40; }, "next colour place 3 (40, 10)"},
        {"game type out", [](Fixture* f) { f->layout[FieldGameTypeY] = 40; }, "the game type (30, 40) to (31, 42)"},
        {"cellPitch 0", [](Fixture* f) { f->layout[FieldCellPitch] = 0; }, "cellPitch is 0"},
        {"tileSize 0", [](Fixture* f) { f->layout[FieldTileSize] = 0; }, "tileSize is 0"},
        {"tiles overlap", [](Fixture* f) { f->layout[FieldTileSize] = 4; }, "tileSize 4 is larger than cellPitch 3"},
        {"one board cell unlike the others",
         [](Fixture* f) {
             // Cell (8, 8) starts at (25, 25); y counts from the top, rows are stored bottom-up.
             f->pictures[RoleBackground].pixels[((40 - 1 - 26) * 40 + 26) * 3] = 91;
         },
         "1 board cells differ from the top-left cell"},
        {"ball sheet absent",
         [](Fixture* f) {
             f->pictures[RoleBalls] = SkinPicture{0, 0, {}};
         },
         "record 1 (balls) is absent"},
        {"a sprite without the cell around it",
         [](Fixture* f) {
             // Frame 24 of colour 6: its top-right pixel is (49, 12), row 1 counted from the bottom.
             f->pictures[RoleBalls].pixels[(1 * 50 + 49) * 3] = 0;
         },
         "1 of the 175 ball sprites differ at their corners from the board's top-left cell"},
        {"score digits on black", [](Fixture* f) { f->pictures[RoleScoreDigits] = Plain(10, 2, 0); },
         "the score: 10 of the 10 scoredigits cells differ at their corners"},
        {"a clock digit on another colour",
         [](Fixture* f) {
             f->pictures[RoleClockDigits].pixels[3 * 7] = 0;  // bottom-left pixel of digit 7
         },
         "the clock: 1 of the 10 clockdigits cells differ"},
        {"the third next place on a different background",
         [](Fixture* f) {
             f->pictures[RoleBackground].pixels[((40 - 1 - 10) * 40 + 34) * 3] = 0;  // (34, 10)
         },
         "next colour place 3: 7 of the 7 nextcolors cells differ"},
        {"game types on black", [](Fixture* f) { f->pictures[RoleGameTypes] = Plain(3, 2, 0); },
         "the game type: 3 of the 3 gametypes cells differ"},
    };
    for (const Case& c : cases) {
        Fixture f = CleanFixture();
        c.change(&f);
        std::vector<uint8_t> bytes = Encode(f);
        std::vector<std::string> problems;
        int32_t count = CheckSkinBytes(bytes.data(), bytes.size(), &problems);
        EXPECT_EQ(count, static_cast<int32_t>(problems.size()));
        // Only the wanted phrase is looked for, as one change may bring further problems: tileSize
        // 4 also makes the ball sheet too small.
        EXPECT_NE(Joined(problems).find(c.problem), std::string::npos)
            << c.what << ": wanted \"" << c.problem << "\", got\n"
            << Joined(problems);
    }
}

// Damages the encoded bytes themselves. Byte 12, right after the magic, is the version, and the
// size of record 0 starts at byte 13, low byte first. Height 39 asks for 40 x 39 x 3 = 4680 bytes
// against the 40 x 40 x 3 = 4800 stored. With magic and version both wrong, the magic must be
// among the problems.
TEST(SkinToolCheck, ReportsFileFaultsTheGameRefuses)
{
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>*)> damage;
        const char* problem;
    };
    // Record 0 starts at byte 73; its width is at 74, its height at 76.
    const Case cases[] = {
        {"magic in other letter case", [](std::vector<uint8_t>* b) { (*b)[0] = 's'; }, "magic \"Skin4Orvanta\""},
        {"wrong magic and wrong version",
         [](std::vector<uint8_t>* b) {
             (*b)[4] = 'X';
             (*b)[12] = 7;
         },
         "magic"},
        {"five bytes", [](std::vector<uint8_t>* b) { b->resize(5); }, "magic"},
        {"magic without version", [](std::vector<uint8_t>* b) { b->resize(12); }, "ends before its version byte"},
        {"version 1", [](std::vector<uint8_t>* b) { (*b)[12] = 1; }, "the version byte is 1"},
        {"record 0 of size 3",
         [](std::vector<uint8_t>* b) {
             (*b)[13] = 3;
             (*b)[14] = 0;
             (*b)[15] = 0;
         },
         "record 0 (background) has size 3, too small"},
        {"width 0", [](std::vector<uint8_t>* b) { (*b)[74] = 0; }, "record 0 (background) is 0 x 40 pixels"},
        {"height smaller than the pixels", [](std::vector<uint8_t>* b) { (*b)[76] = 39; },
         "record 0 (background) size does not match its picture: 40 x 39 needs 4680 pixel bytes, the record "
         "holds 4800"},
        {"file cut inside the last record", [](std::vector<uint8_t>* b) { b->resize(b->size() - 1); },
         "record 5 (gametypes) runs past the end of the file"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = Encode(CleanFixture());
        c.damage(&bytes);
        std::vector<std::string> problems;
        EXPECT_GT(CheckSkinBytes(bytes.data(), bytes.size(), &problems), 0) << c.what;
        EXPECT_NE(Joined(problems).find(c.problem), std::string::npos)
            << c.what << ": wanted \"" << c.problem << "\", got\n"
            << Joined(problems);
    }
}

TEST(SkinToolCheck, AFileEndingAfterTheVersionLoadsButHasNothing)
{
    std::vector<uint8_t> bytes = Encode(CleanFixture());
    bytes.resize(SkinMagicSize + 1);
    std::vector<std::string> problems;
    // One problem for the cut header, one for each absent record, and one each for tileSize and
    // cellPitch, which read as 0 without a layout. The exact count also shows that the zero layout
    // brings no follow-up reports about the board or the displays.
    EXPECT_EQ(CheckSkinBytes(bytes.data(), bytes.size(), &problems), 1 + SkinRecordCount + 2) << Joined(problems);
    std::string all = Joined(problems);
    EXPECT_NE(all.find("inside the header"), std::string::npos) << all;
    EXPECT_NE(all.find("record 5 (gametypes) is absent"), std::string::npos) << all;
    EXPECT_NE(all.find("tileSize is 0"), std::string::npos) << all;
    EXPECT_NE(all.find("cellPitch is 0"), std::string::npos) << all;
}

// Every cut of a clean skin is a skin with something to fix, and every cut of a BMP is refused;
// run under the sanitizers this also shows that no cut makes them read outside the bytes.
TEST(SkinToolCheck, EveryTruncationIsReportedAndNoneReadsPastTheEnd)
{
    std::vector<uint8_t> skin = Encode(CleanFixture());
    // Starts at 0, where data() may be null, and stops one byte short of the whole file, which
    // would be clean.
    for (size_t size = 0; size < skin.size(); ++size) {
        std::vector<uint8_t> cut(skin.begin(), skin.begin() + size);  // its own buffer, so ASan sees its end
        std::vector<std::string> problems;
        EXPECT_GT(CheckSkinBytes(cut.data(), cut.size(), &problems), 0) << "cut at " << size;
    }
    std::vector<uint8_t> bmp = MakeBmp(5, 3, 1);
    // A 5 x 3 picture has one padding byte per row, so the last cut, at 101 of 102 bytes, lacks
    // nothing but padding and must still be refused.
    for (size_t size = 0; size < bmp.size(); ++size) {
        std::vector<uint8_t> cut(bmp.begin(), bmp.begin() + size);
        SkinPicture picture;
        std::string error;
        EXPECT_EQ(DecodeBmp(cut.data(), cut.size(), &picture, &error), 1) << "cut at " << size;
    }
}

// Packs the fixture from BMP files (odd widths, so their rows are padded), then unpacks to PNG
// and packs again: the two skin files are the same bytes, and equal the direct encoding.
TEST(SkinToolRoundTrip, PackUnpackPackIsByteIdentical)
{
    Fixture f = CleanFixture();
    // Byte 5 is the red channel of pixel 1 in the bottom row, y 39; the board's last row is y 26.
    f.pictures[RoleBackground].pixels[5] = 200;  // somewhere off the board, so it stays clean
    f.pictures[RoleBalls] = Plain(51, 15);
    for (size_t i = 0; i < f.pictures[RoleBalls].pixels.size(); ++i) {
        // 37 is odd, so 256 neighbouring bytes all differ, and each row starts 29 higher than the
        // one before (153 x 37 = 5661, which is 29 modulo 256). Swapped channels or mixed-up rows
        // would therefore change the packed bytes.
        f.pictures[RoleBalls].pixels[i] = static_cast<uint8_t>(i * 37);
    }
    std::string layoutPath = TempPath("layout.txt");
    WriteText(layoutPath, "# hand-written\n" + FormatLayoutText(f.layout));
    std::string paths[SkinRecordCount];
    const char* pictures[SkinRecordCount];
    for (int32_t i = 0; i < SkinRecordCount; ++i) {
        const SkinPicture& p = f.pictures[i];
        std::vector<uint8_t> bmp = MakeBmp(p.width, p.height, 0);
        int32_t stride = (p.width * 3 + 3) / 4 * 4;
        for (int32_t row = 0; row < p.height; ++row) {
            // Only the pixel bytes are replaced, so the 0xEE padding stays. Both sides are stored
            // bottom row first, so the rows copy across without flipping.
            std::memcpy(&bmp[54 + row * stride], &p.pixels[row * p.width * 3], p.width * 3);
        }
        paths[i] = TempPath(std::string(SkinRoleNames[i]) + ".bmp");
        WriteAll(paths[i], bmp);
        // Points into the string, so `paths` must outlive the PackSkin call and stay unchanged
        // until then.
        pictures[i] = paths[i].c_str();
    }
    std::string first = TempPath("first.skn");
    std::string error;
    ASSERT_EQ(PackSkin(first.c_str(), layoutPath.c_str(), pictures, &error), 0) << error;
    // Catches a mistake that both packs would share, which comparing the two files alone would not
    // show.
    EXPECT_EQ(ReadAll(first), Encode(f));

    std::string folder = TempPath("unpacked");
    ASSERT_EQ(UnpackSkin(first.c_str(), folder.c_str(), &error), 0) << error;
    std::string unpacked[SkinRecordCount];
    for (int32_t i = 0; i < SkinRecordCount; ++i) {
        unpacked[i] = folder + "/" + SkinRoleNames[i] + ".png";
        pictures[i] = unpacked[i].c_str();
    }
    std::string second = TempPath("second.skn");
    ASSERT_EQ(PackSkin(second.c_str(), (folder + "/layout.txt").c_str(), pictures, &error), 0) << error;
    EXPECT_EQ(ReadAll(second), ReadAll(first));
}

TEST(SkinToolRoundTrip, AbsentRecordsStayAbsent)
{
    Fixture f = CleanFixture();
    f.pictures[RoleNextColors] = SkinPicture{0, 0, {}};
    std::string skin = TempPath("absent.skn");
    WriteAll(skin, Encode(f));
    // The test name in the path keeps this apart from the folder of the round trip above, whose
    // nextcolors.png would make the absence check fail.
    std::string folder = TempPath("unpacked");
    std::string error;
    ASSERT_EQ(UnpackSkin(skin.c_str(), folder.c_str(), &error), 0) << error;
    EXPECT_TRUE(ReadAll(folder + "/nextcolors.png").empty());
    std::string unpacked[SkinRecordCount];
    const char* pictures[SkinRecordCount];
    for (int32_t i = 0; i < SkinRecordCount; ++i) {
        // A dash in place of a path tells PackSkin to leave that record out.
        unpacked[i] = i == RoleNextColors ? "-" : folder + "/" + SkinRoleNames[i] + ".png";
        pictures[i] = unpacked[i].c_str();
    }
    std::string again = TempPath("again.skn");
    ASSERT_EQ(PackSkin(again.c_str(), (folder + "/layout.txt").c_str(), pictures, &error), 0) << error;
    EXPECT_EQ(ReadAll(again), ReadAll(skin));
}

// Begins with a good skin, layout and set of pictures, then spoils one input per step, so that
// each refusal has a single cause.
TEST(SkinToolRoundTrip, PackAndUnpackRefuseBadInput)
{
    Fixture f = CleanFixture();
    std::string skin = TempPath("good.skn");
    WriteAll(skin, Encode(f));
    std::string folder = TempPath("unpacked");
    std::string error;
    ASSERT_EQ(UnpackSkin(skin.c_str(), folder.c_str(), &error), 0) << error;
    std::string names[SkinRecordCount];
    const char* pictures[SkinRecordCount];
    for (int32_t i = 0; i < SkinRecordCount; ++i) {
        names[i] = folder + "/" + SkinRoleNames[i] + ".png";
        pictures[i] = names[i].c_str();
    }
    std::string out = TempPath("out.skn");

    std::string badLayout = TempPath("bad_layout.txt");
    WriteText(badLayout, "boardX 1\n");
    EXPECT_EQ(PackSkin(out.c_str(), badLayout.c_str(), pictures, &error), 1);
    EXPECT_NE(error.find("missing tileSize"), std::string::npos) << error;

    std::string layout = folder + "/layout.txt";
    std::string missing = TempPath("nowhere.png");
    pictures[RoleClockDigits] = missing.c_str();
    EXPECT_EQ(PackSkin(out.c_str(), layout.c_str(), pictures, &error), 1);
    EXPECT_NE(error.find("(clockdigits): cannot open"), std::string::npos) << error;

    std::vector<uint8_t> damaged = Encode(f);
    damaged[12] = 1;
    WriteAll(skin, damaged);
    EXPECT_EQ(UnpackSkin(skin.c_str(), folder.c_str(), &error), 1);
    EXPECT_NE(error.find("cannot load this skin"), std::string::npos) << error;
}

}  // namespace

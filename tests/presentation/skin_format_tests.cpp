// skin_format_tests.cpp: parsing and writing skin files: header, layout order, row widening, hostile bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "presentation/skin_format.h"
#include "tests/presentation/test_skin.h"

namespace {

// A header with the given record sizes and layout numbers 1000 + i, followed by `body`.
std::vector<uint8_t> Header(const std::vector<uint32_t>& sizes, uint8_t version = 0)
{
    std::vector<uint8_t> bytes(SkinMagic, SkinMagic + SkinMagicSize);
    bytes.push_back(version);
    for (int32_t i = 0; i < SkinRecordCount; ++i) {
        uint32_t size = i < static_cast<int32_t>(sizes.size()) ? sizes[i] : 0;
        bytes.push_back(static_cast<uint8_t>(size));
        bytes.push_back(static_cast<uint8_t>(size >> 8));
        bytes.push_back(static_cast<uint8_t>(size >> 16));
    }
    for (int32_t i = 0; i < SkinLayoutFieldCount; ++i) {
        bytes.push_back(static_cast<uint8_t>(1000 + i));
        bytes.push_back(static_cast<uint8_t>((1000 + i) >> 8));
    }
    return bytes;
}

// An image record: ignored byte, width, height, then `pixelBytes` bytes counting up.
std::vector<uint8_t> Record(uint32_t width, uint32_t height, size_t pixelBytes)
{
    std::vector<uint8_t> bytes = {0xEE, static_cast<uint8_t>(width), static_cast<uint8_t>(width >> 8),
                                  static_cast<uint8_t>(height), static_cast<uint8_t>(height >> 8)};
    for (size_t i = 0; i < pixelBytes; ++i) {
        bytes.push_back(static_cast<uint8_t>(i + 1));
    }
    return bytes;
}

std::vector<uint8_t> Join(std::vector<uint8_t> a, const std::vector<uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

int32_t Parse(const std::vector<uint8_t>& bytes, ParsedSkin* skin)
{
    // A copy of exactly the file's size, so the sanitizer catches any read past its end.
    std::vector<uint8_t> exact(bytes);
    exact.shrink_to_fit();
    return ParseSkin(exact.data(), exact.size(), skin);
}

}  // namespace

TEST(SkinFormat, RoundTripKeepsLayoutOrderAndPixels)
{
    TestSkin source = MakeTestSkin();
    std::vector<uint8_t> bytes = EncodeTestSkin(source);
    ASSERT_EQ(bytes.size(), static_cast<size_t>(SkinHeaderSize) + 5 * 6 +
                                3 * (200 * 150 + 250 * 70 + 60 * 8 + 56 * 8 + 50 * 7 + 36 * 8));
    EXPECT_EQ(std::memcmp(bytes.data(), "Skin4Orvanta", 12), 0);
    EXPECT_EQ(bytes[12], 0);
    // Record 0's size at 13, little-endian 24 bits; the score digit gap (1) is the fifth layout number.
    uint32_t size0 = 5 + 3 * 200 * 150;
    EXPECT_EQ(bytes[13] | bytes[14] << 8 | bytes[15] << 16, static_cast<int32_t>(size0));
    EXPECT_EQ(bytes[39] | bytes[40] << 8, 1);
    EXPECT_EQ(bytes[41] | bytes[42] << 8, 2);

    ParsedSkin skin;
    ASSERT_EQ(Parse(bytes, &skin), SkinParsed);
    for (int32_t i = 0; i < SkinLayoutFieldCount; ++i) {
        EXPECT_EQ(skin.layout[i], source.layout[i]) << "field " << i;
    }
    EXPECT_EQ(skin.recordOffset[RoleBackground], 73u);
    EXPECT_EQ(skin.recordOffset[RoleBalls], 73u + size0);
    for (int32_t role = 0; role < SkinRecordCount; ++role) {
        const SkinImage& image = skin.images[role];
        const TestPicture& picture = source.pictures[role];
        ASSERT_TRUE(image.present);
        ASSERT_EQ(image.width, picture.width);
        ASSERT_EQ(image.height, picture.height);
        ASSERT_EQ(image.stride % 4, 0);
        ASSERT_EQ(image.pixels.size(), static_cast<size_t>(image.stride) * image.height);
        // Spot-check the corners: bottom-up rows, blue first.
        for (int32_t y : {0, picture.height - 1}) {
            for (int32_t x : {0, picture.width - 1}) {
                const uint8_t* p = image.pixels.data() + (picture.height - 1 - y) * image.stride + 3 * x;
                uint32_t c = picture.pixels[y * picture.width + x];
                EXPECT_EQ(p[0] | p[1] << 8 | p[2] << 16, static_cast<int32_t>(c)) << role << " " << x << "," << y;
            }
        }
    }
}

// Rows are widened to a multiple of four bytes; every packed byte lands at row * stride + j, and
// the padding is zero.
TEST(SkinFormat, RowsWidenToTheStrideInPlace)
{
    struct Case {
        uint32_t width;
        uint32_t height;
        int32_t stride;
    };
    for (Case c : {Case{1, 3, 4}, Case{2, 2, 8}, Case{3, 5, 12}, Case{4, 1, 12}, Case{5, 4, 16}, Case{7, 3, 24}}) {
        size_t packed = 3 * c.width * c.height;
        std::vector<uint8_t> file =
            Join(Header({static_cast<uint32_t>(5 + packed)}), Record(c.width, c.height, packed));
        ParsedSkin skin;
        ASSERT_EQ(Parse(file, &skin), SkinParsed) << c.width;
        const SkinImage& image = skin.images[0];
        ASSERT_EQ(image.stride, c.stride);
        ASSERT_EQ(SkinRowStride(static_cast<int32_t>(c.width)), c.stride);
        for (uint32_t r = 0; r < c.height; ++r) {
            for (int32_t j = 0; j < c.stride; ++j) {
                uint8_t expected =
                    j < static_cast<int32_t>(3 * c.width) ? static_cast<uint8_t>(r * 3 * c.width + j + 1) : 0;
                ASSERT_EQ(image.pixels[r * c.stride + j], expected) << "w " << c.width << " row " << r << " byte " << j;
            }
        }
    }
}

TEST(SkinFormat, HeaderFaultsGiveTheirMessage)
{
    std::vector<uint8_t> good = Header({});
    std::vector<uint8_t> lowerCase = good;
    lowerCase[0] = 's';
    std::vector<uint8_t> upperCase = good;
    upperCase[6] = 'R';
    std::vector<uint8_t> wrongMagicAndVersion = good;
    wrongMagicAndVersion[11] = 'b';
    wrongMagicAndVersion[12] = 7;
    std::vector<uint8_t> version1 = Header({}, 1);
    std::vector<uint8_t> version255 = Header({}, 255);
    std::vector<uint8_t> justMagic(good.begin(), good.begin() + 12);
    std::vector<uint8_t> afterVersion(good.begin(), good.begin() + 13);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int32_t result;
    };
    const Case cases[] = {
        {"empty", {}, SkinMessageNotValid},
        {"magic only, no version", justMagic, SkinMessageNotValid},
        {"lower-case first letter", lowerCase, SkinMessageNotValid},
        {"upper-case r", upperCase, SkinMessageNotValid},
        {"wrong magic and version 7", wrongMagicAndVersion, SkinMessageNotValid},
        {"version 1", version1, SkinMessageBadVersion},
        {"version 255", version255, SkinMessageBadVersion},
        {"ends after the version", afterVersion, SkinParsed},
        {"whole header, no records", good, SkinParsed},
    };
    for (const Case& c : cases) {
        ParsedSkin skin;
        EXPECT_EQ(Parse(c.bytes, &skin), c.result) << c.name;
    }
}

// A file that ends early leaves what is missing at 0; a number cut in half keeps the bytes present.
TEST(SkinFormat, ShortFilesLeaveMissingNumbersAtZero)
{
    std::vector<uint8_t> full = Header({});
    struct Case {
        size_t length;
        int32_t fieldsWhole;  // layout numbers fully present
        int32_t halfFieldValue;  // the next one, from its low byte alone (-1: none cut)
    };
    for (Case c : {Case{13, 0, -1}, Case{31, 0, -1}, Case{32, 0, 1000 & 0xFF}, Case{33, 1, -1},
                   Case{52, 10, (1010 & 0xFF)}, Case{72, 20, 1020 & 0xFF}, Case{73, 21, -1}}) {
        std::vector<uint8_t> bytes(full.begin(), full.begin() + c.length);
        ParsedSkin skin;
        ASSERT_EQ(Parse(bytes, &skin), SkinParsed) << c.length;
        for (int32_t i = 0; i < SkinLayoutFieldCount; ++i) {
            int32_t expected = i < c.fieldsWhole ? 1000 + i : 0;
            if (i == c.fieldsWhole && c.halfFieldValue >= 0) {
                expected = c.halfFieldValue;
            }
            EXPECT_EQ(skin.layout[i], expected) << "length " << c.length << " field " << i;
        }
        for (int32_t role = 0; role < SkinRecordCount; ++role) {
            EXPECT_FALSE(skin.images[role].present);
            EXPECT_EQ(skin.recordSize[role], 0u);
        }
    }
}

// Every malformed record refuses the whole skin with message 2, wherever it sits.
TEST(SkinFormat, MalformedRecordsAreRefused)
{
    std::vector<uint8_t> good = Record(2, 2, 12);
    struct Case {
        const char* name;
        std::vector<uint32_t> sizes;
        std::vector<uint8_t> body;
    };
    const Case cases[] = {
        {"size 1", {1}, {0}},
        {"size 4", {4}, {0, 2, 0, 2}},
        {"size 5, 2 x 2 claimed", {5}, Record(2, 2, 0)},
        {"one pixel byte short", {16}, Record(2, 2, 11)},
        {"one pixel byte over", {18}, Record(2, 2, 13)},
        {"width 0", {5}, Record(0, 4, 0)},
        {"height 0", {5}, Record(4, 0, 0)},
        {"width 0 with bytes", {17}, Record(0, 2, 12)},
        {"runs past the end", {17}, Record(2, 2, 11)},
        {"size claims 16 MB", {0xFFFFFF}, Record(2, 2, 12)},
        {"huge claimed image", {0xFFFFFF}, Record(0xFFFF, 0xFFFF, 16)},
        {"good first, bad third", {17, 0, 16}, Join(good, Record(2, 2, 11))},
        {"good then past the end", {17, 17, 17}, Join(good, good)},
        {"sizes cut short, record missing", {17}, {}},
    };
    for (const Case& c : cases) {
        ParsedSkin skin;
        EXPECT_EQ(Parse(Join(Header(c.sizes), c.body), &skin), SkinMessageNotValid) << c.name;
    }
    // A header cut inside the size table: the size present says a record follows, and none does.
    std::vector<uint8_t> cut = Header({17});
    cut.resize(16);
    ParsedSkin skin;
    EXPECT_EQ(Parse(cut, &skin), SkinMessageNotValid);
}

TEST(SkinFormat, AbsentRecordsAndTrailingBytes)
{
    std::vector<uint8_t> file = Join(Join(Header({0, 17, 0, 0, 0, 17}), Record(2, 2, 12)), Record(2, 2, 12));
    file.insert(file.end(), {'t', 'r', 'a', 'i', 'l'});
    ParsedSkin skin;
    ASSERT_EQ(Parse(file, &skin), SkinParsed);
    EXPECT_FALSE(skin.images[RoleBackground].present);
    EXPECT_TRUE(skin.images[RoleBalls].present);
    EXPECT_FALSE(skin.images[RoleScoreDigits].present);
    EXPECT_TRUE(skin.images[RoleGameTypes].present);
    EXPECT_EQ(skin.recordOffset[RoleGameTypes], 73u + 17u);
    EXPECT_EQ(SkinFileExtent(file.data(), file.size()), 73u + 34u);
}

TEST(SkinFormat, EncoderRefusesWhatTheFormatCannotHold)
{
    int32_t layout[SkinLayoutFieldCount] = {};
    std::vector<uint8_t> pixels(3 * 4, 7);
    SkinImageSource images[SkinRecordCount] = {};
    std::vector<uint8_t> out;
    images[0] = SkinImageSource{2, 2, pixels.data()};
    ASSERT_EQ(EncodeSkin(layout, images, &out), 0);
    EXPECT_EQ(out.size(), 73u + 17u);

    layout[FieldBoardX] = 65536;
    EXPECT_EQ(EncodeSkin(layout, images, &out), 1);
    layout[FieldBoardX] = -1;
    EXPECT_EQ(EncodeSkin(layout, images, &out), 1);
    layout[FieldBoardX] = 65535;
    EXPECT_EQ(EncodeSkin(layout, images, &out), 0);

    // 2400 x 2400 pixels need more than 24 bits of record size.
    images[0] = SkinImageSource{2400, 2400, pixels.data()};
    EXPECT_EQ(EncodeSkin(layout, images, &out), 1);
    images[0] = SkinImageSource{2, 0, pixels.data()};
    EXPECT_EQ(EncodeSkin(layout, images, &out), 1);
}

// Reading from disk stops at the header's extent, and a short file costs only its own bytes.
TEST(SkinFormat, ReadSkinFileReadsUpToTheExtent)
{
    std::vector<uint8_t> file = Join(Header({17}), Record(2, 2, 12));
    std::vector<uint8_t> withTrail = file;
    withTrail.resize(file.size() + 5000, 0xAB);
    std::vector<uint8_t> got;
    ASSERT_EQ(ReadSkinFile(WriteTestFile("trail.skn", withTrail).c_str(), &got), 0);
    EXPECT_EQ(got, file);

    std::vector<uint8_t> claimsHuge = Header({0xFFFFFF, 0xFFFFFF});
    ASSERT_EQ(ReadSkinFile(WriteTestFile("huge.skn", claimsHuge).c_str(), &got), 0);
    EXPECT_EQ(got, claimsHuge);

    std::vector<uint8_t> tiny = {'S', 'k'};
    ASSERT_EQ(ReadSkinFile(WriteTestFile("tiny.skn", tiny).c_str(), &got), 0);
    EXPECT_EQ(got, tiny);

    EXPECT_EQ(ReadSkinFile(WriteTestFile("x", {}).append(".missing").c_str(), &got), 1);
}

// A browser's decoded picture (RGBA, top row first) becomes an image record's pixels: the rows turned
// bottom-up, each pixel blue-green-red, alpha dropped; the bytes after them are not touched.
TEST(SkinFormat, RgbaPicturesBecomeBottomUpBgrRows)
{
    // 2 x 2: top row (1,2,3) (4,5,6); bottom row (7,8,9) (10,11,12); alpha 0xEE throughout.
    const std::vector<uint8_t> rgba = {1, 2, 3, 0xEE, 4, 5, 6, 0xEE, 7, 8, 9, 0xEE, 10, 11, 12, 0xEE};
    std::vector<uint8_t> out(13, 0x55);
    ASSERT_EQ(SkinRowsFromRgba(rgba.data(), rgba.size(), 2, 2, out.data(), out.size()), 0);
    EXPECT_EQ(out, (std::vector<uint8_t>{9, 8, 7, 12, 11, 10, 3, 2, 1, 6, 5, 4, 0x55}));
}

// A picture of another size than its bytes, an empty one or too little room writes nothing.
TEST(SkinFormat, RgbaPicturesThatDoNotFitAreRefused)
{
    const std::vector<uint8_t> rgba(4 * 6, 7);
    struct Case {
        int32_t width;
        int32_t height;
        size_t rgbaSize;
        size_t room;
    };
    for (Case c : {Case{2, 3, 4 * 6 - 1, 18}, Case{3, 3, 4 * 6, 27}, Case{2, 3, 4 * 6, 17}, Case{0, 3, 0, 18},
                   Case{2, -3, 4 * 6, 18}, Case{6, 0, 0, 18}}) {
        std::vector<uint8_t> out(18, 0x55);
        EXPECT_EQ(SkinRowsFromRgba(rgba.data(), c.rgbaSize, c.width, c.height, out.data(), c.room), 1)
            << c.width << " x " << c.height;
        EXPECT_EQ(out, std::vector<uint8_t>(18, 0x55));
    }
}

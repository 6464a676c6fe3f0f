// render_tool_tests.cpp: orvanta_render draws the position its options describe, read back from its BMP.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/presentation/test_skin.h"

namespace {

// Runs the render tool as a separate process and checks its exit code and the BMP it writes.
// Render starts the tool, ReadBitmap loads the output, and At samples single pixels to compare
// with the colours the test skin gives each picture. One test draws a full position; the other
// feeds arguments that must end in exit code 1.
struct Bitmap {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> bytes;

    uint32_t At(int32_t x, int32_t y) const
    {
        // Rows are padded to a multiple of four bytes, so a width of 5 takes 15 bytes and a stride
        // of 16.
        int32_t stride = (width * 3 + 3) / 4 * 4;
        // Pixels start after the 54 header bytes with the bottom row first, hence the flipped y.
        // The caller must keep x and y inside the picture.
        size_t at = 54 + static_cast<size_t>(height - 1 - y) * stride + 3 * x;
        // Bytes are stored blue, green, red, so blue ends up in the low byte.
        return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16;
    }
};

// An unopened file or a bad header leaves width and height at 0, so the caller's size assertions
// stop the test before At indexes anything.
Bitmap ReadBitmap(const std::string& path)
{
    Bitmap bitmap;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return bitmap;
    }
    uint8_t chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        bitmap.bytes.insert(bitmap.bytes.end(), chunk, chunk + got);
    }
    std::fclose(file);
    if (bitmap.bytes.size() >= 54 && bitmap.bytes[0] == 'B' && bitmap.bytes[1] == 'M') {
        // Only the low 16 bits of each dimension are read, enough for pictures under 65536 pixels
        // a side.
        bitmap.width = bitmap.bytes[18] | bitmap.bytes[19] << 8;
        bitmap.height = bitmap.bytes[22] | bitmap.bytes[23] << 8;
    }
    return bitmap;
}

// The shell splits the arguments at spaces. Returns the exit code, or -1 when the command did not
// exit normally.
int32_t Render(const std::string& arguments)
{
    std::string command = std::string(ORVANTA_RENDER_TOOL) + " " + arguments + " 2>/dev/null";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(RenderTool, DrawsTheGivenPosition)
{
    ResetPresentation();
    std::string skin = WriteTestFile("render.skn", EncodeTestSkin(MakeTestSkin()));
    std::string out = skin + ".bmp";
    // Row 0: a ball of colour 3 in column 1; row 8: colour 6 in column 8.
    std::string board = "'.3......./........./........./........./........./........./........./........./........6'";
    // Next balls are colour:column:row, the selected ball column:row:frame.
    ASSERT_EQ(Render(skin + " " + out + " --board " + board +
                     " --score 1234 --best 777 --seconds 3725 --next 2:4:4,5:0:8,0:8:0 --type 2 --hints 3"
                     " --selected 1:0:5"),
              0);
    Bitmap bitmap = ReadBitmap(out);
    ASSERT_EQ(bitmap.width, TestBackgroundWidth);
    ASSERT_EQ(bitmap.height, TestBackgroundHeight);
    auto cell = [&](int32_t col, int32_t row) {
        return bitmap.At(TestBoardX + col * TestPitch + 5, TestBoardY + row * TestPitch + 5);
    };
    EXPECT_EQ(cell(1, 0), BallColorOf(3, 5));  // the selected ball in jump frame 5
    EXPECT_EQ(cell(8, 8), BallColorOf(6, 0));
    EXPECT_EQ(cell(4, 4), BallColorOf(2, 24));  // next-ball markers
    EXPECT_EQ(cell(8, 0), BallColorOf(0, 24));
    // An empty cell must show the background pixel of that very spot.
    EXPECT_EQ(cell(3, 3), BackgroundColor(TestBoardX + 3 * TestPitch + 5, TestBoardY + 3 * TestPitch + 5));
    const int32_t scoreDigits[] = {0, 1, 2, 3, 4};
    const int32_t bestDigits[] = {0, 0, 7, 7, 7};
    // Both numbers are padded to five digits, 1234 to 01234, in places 7 pixels apart.
    for (int32_t p = 0; p < 5; ++p) {
        EXPECT_EQ(bitmap.At(2 + p * 7 + 3, 5), ScoreDigitColor(scoreDigits[p])) << p;
        EXPECT_EQ(bitmap.At(150 + p * 7 + 3, 5), ScoreDigitColor(bestDigits[p])) << p;
    }
    // 1:02:05 at clock places 2, 11, 17, 26, 32.
    const int32_t clockX[] = {2, 11, 17, 26, 32};
    // 3725 seconds are 3600 + 2 * 60 + 5.
    const int32_t clockDigits[] = {1, 0, 2, 0, 5};
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(bitmap.At(clockX[i] + 2, 138), ClockDigitColor(clockDigits[i])) << i;
    }
    EXPECT_EQ(bitmap.At(155, 138), GameTypeColor(2));
    // The next colours stand 15 pixels apart in the order given to --next.
    EXPECT_EQ(bitmap.At(153, 23), NextColorColor(2));
    EXPECT_EQ(bitmap.At(153, 38), NextColorColor(5));
    EXPECT_EQ(bitmap.At(153, 53), NextColorColor(0));
}

TEST(RenderTool, RefusesBadInput)
{
    ResetPresentation();
    std::string skin = WriteTestFile("render.skn", EncodeTestSkin(MakeTestSkin()));
    std::string out = skin + ".bmp";
    const char* cases[] = {
        "",  // no output
        " out.gif",  // unknown picture type
        " OUT --board 123",  // board too short
        " OUT --next 1:2:3",  // two next balls missing
        " OUT --score",  // value missing
        " OUT --colour 3",  // unknown option
    };
    for (const char* c : cases) {
        std::string arguments = skin + c;
        // OUT stands for the real output path, known only at run time.
        size_t at = arguments.find("OUT");
        if (at != std::string::npos) {
            arguments.replace(at, 3, out);
        }
        EXPECT_EQ(Render(arguments), 1) << c;
    }
    // The arguments are otherwise complete, so the missing skin alone causes the refusal.
    EXPECT_EQ(Render(skin + ".missing " + out), 1);
}

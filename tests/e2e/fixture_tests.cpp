// fixture_tests.cpp: the end-to-end driver's own files checked against the program's code: the test skin
// parses as the loader parses it and shows the colours the driver decodes, and the settings fixture is
// read by the program's ReadSettings (and refused when tampered), and the driver reads back what it writes;
// the sound requests are read out of a winmm trace as Wine writes it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "presentation/skin_format.h"
#include "records/high_scores.h"
#include "records/saved_game.h"
#include "records/settings_file.h"
#include "tests/e2e/driver/ini_fixture.h"
#include "tests/e2e/driver/sound_log.h"
#include "tests/e2e/driver/test_skin.h"

// The platform services of the settings file, fixed for these tests.
void GetFullScreenClientSize(int32_t* width, int32_t* height)
{
    *width = 1024;
    *height = 740;
}
// The position 33, 44 is not set by any test; TheDriverReadsBackWhatTheProgramWrites finds it in
// the written file as windowx and windowy, so a change here must be made there too.
void GetMainWindowPosition(int32_t* x, int32_t* y)
{
    *x = 33;
    *y = 44;
}
int32_t CurrentDateWord() { return 1218; }
void EnableStepBackItem(int32_t) {}

namespace {

// The colour of one pixel of a decoded picture, x from the left and y from the top.
uint32_t PictureColor(const SkinImage& image, int32_t x, int32_t y)
{
    // Rows are stored from the bottom up, so y counted from the top is turned round: in a picture
    // 280 high, y 0 is stored row 279. Rows are stride bytes apart and pixels 3 bytes. Nothing
    // checks the bounds; x and y must lie inside the picture.
    const uint8_t* p = image.pixels.data() + static_cast<size_t>(image.height - 1 - y) * image.stride + 3 * x;
    // The bytes lie as blue, green, red and are put together as 0xRRGGBB, the form of the
    // Skin...Color constants: 1E 3C 5A in memory gives 0x5A3C1E.
    return static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
}

TEST(E2eTestSkin, ParsesWithItsLayoutAndColours)
{
    std::vector<uint8_t> bytes = BuildTestSkin(SkinGood);
    ParsedSkin skin;
    // ASSERT rather than EXPECT, since the layout and pictures read below mean something only
    // after a successful parse.
    ASSERT_EQ(ParseSkin(bytes.data(), bytes.size(), &skin), SkinParsed);
    EXPECT_EQ(skin.layout[FieldTileSize], SkinTile);
    EXPECT_EQ(skin.layout[FieldCellPitch], SkinPitch);
    EXPECT_EQ(skin.layout[FieldBoardX], SkinBoardX);
    EXPECT_EQ(skin.layout[FieldBoardY], SkinBoardY);
    EXPECT_EQ(skin.layout[FieldScoreDigitGap], SkinScoreGap);
    EXPECT_EQ(skin.layout[FieldBestScoreX], SkinBestX);
    EXPECT_EQ(skin.layout[FieldClockGroupGap], SkinClockGroupGap);
    EXPECT_EQ(skin.layout[FieldPreviewX2], SkinPreviewX[2]);
    EXPECT_EQ(skin.layout[FieldPreviewY2], SkinPreviewY);

    const SkinImage& background = skin.images[RoleBackground];
    EXPECT_EQ(background.width, SkinWidth);
    EXPECT_EQ(background.height, SkinHeight);
    // The board starts at (20, 60), so this corner pixel is plain background.
    EXPECT_EQ(PictureColor(background, 1, 1), SkinBackgroundColor);
    // The last cell of the board starts at 20 + 8 * 22 = 196 across and 60 + 8 * 22 = 236 down, so
    // a wrong pitch or board origin would show here first.
    EXPECT_EQ(PictureColor(background, CellCenterX(8), CellCenterY(8)), SkinEmptyCellColor);

    // Every sprite decodes back to its colour and frame, and the sheets to their cells.
    const SkinImage& balls = skin.images[RoleBalls];
    // The sheet has one row for each colour and one column for each frame. Adding 10, half a tile,
    // samples the middle of a sprite: colour 3, frame 2 is read at (50, 70).
    for (int32_t color = 0; color < ColorCount; ++color) {
        for (int32_t frame = 0; frame < BallSheetFrames; ++frame) {
            BallPixel seen = DecodeBallPixel(PictureColor(balls, frame * SkinTile + 10, color * SkinTile + 10));
            EXPECT_EQ(seen.color, color);
            EXPECT_EQ(seen.frame, frame);
        }
    }
    // Digits stand side by side in cells 8 wide and 12 high, read at their middle: digit 7 at x
    // 60, y 6. The score and clock sheets share the cell size but not the colours, so each needs
    // its own decoder.
    for (int32_t d = 0; d < 10; ++d) {
        EXPECT_EQ(DecodeScoreDigit(PictureColor(skin.images[RoleScoreDigits], d * SkinDigitWidth + 4, 6)), d);
        EXPECT_EQ(DecodeClockDigit(PictureColor(skin.images[RoleClockDigits], d * SkinDigitWidth + 4, 6)), d);
    }
    for (int32_t c = 0; c < ColorCount; ++c)
        EXPECT_EQ(DecodePreview(PictureColor(skin.images[RoleNextColors], c * SkinPreviewWidth + 6, 6)), c);
    for (int32_t t = 0; t < GameTypeCount; ++t)
        EXPECT_EQ(DecodeGameType(PictureColor(skin.images[RoleGameTypes], t * SkinTypeWidth + 10, 6)), t);
}

TEST(E2eTestSkin, ColoursOfDifferentSheetsNeverDecodeAsEachOther)
{
    // Each colour goes through all five decoders, and the flags say which of them may accept it.
    // The two background colours have no flag set, so an empty cell cannot pass for a ball or a
    // digit.
    struct Case {
        uint32_t rgb;
        bool ball, score, clock, preview, type;
    };
    const Case cases[] = {
        {BallSpriteColor(3, 24), true, false, false, false, false},
        {ScoreDigitColor(7), false, true, false, false, false},
        {ClockDigitColor(7), false, false, true, false, false},
        {PreviewColor(6), false, false, false, true, false},
        {GameTypeColor(2), false, false, false, false, true},
        {SkinBackgroundColor, false, false, false, false, false},
        {SkinEmptyCellColor, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // A ball decodes to a pair, so its color member carries the -1 that the other decoders
        // return directly.
        EXPECT_EQ(DecodeBallPixel(c.rgb).color >= 0, c.ball) << std::hex << c.rgb;
        EXPECT_EQ(DecodeScoreDigit(c.rgb) >= 0, c.score) << std::hex << c.rgb;
        EXPECT_EQ(DecodeClockDigit(c.rgb) >= 0, c.clock) << std::hex << c.rgb;
        EXPECT_EQ(DecodePreview(c.rgb) >= 0, c.preview) << std::hex << c.rgb;
        EXPECT_EQ(DecodeGameType(c.rgb) >= 0, c.type) << std::hex << c.rgb;
    }
}

TEST(E2eTestSkin, VariantsGiveTheLoadersVerdicts)
{
    struct Case {
        int32_t variant;
        int32_t result;
    };
    // Only the wrong magic and the wrong version are refused. A zero pitch and a file that stops
    // after the version byte still count as parsed, so a test using them gets a loaded skin, not
    // an error message.
    const Case cases[] = {
        {SkinWrongMagic, SkinMessageNotValid},
        {SkinWrongVersion, SkinMessageBadVersion},
        {SkinZeroPitch, SkinParsed},
        {SkinTruncated, SkinParsed},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = BuildTestSkin(c.variant);
        ParsedSkin skin;
        EXPECT_EQ(ParseSkin(bytes.data(), bytes.size(), &skin), c.result) << c.variant;
    }
    std::vector<uint8_t> flat = BuildTestSkin(SkinZeroPitch);
    ParsedSkin skin;
    ASSERT_EQ(ParseSkin(flat.data(), flat.size(), &skin), SkinParsed);
    // The zero must come through as it is, not replaced by a default, or the variant would not put
    // every cell at the same place.
    EXPECT_EQ(skin.layout[FieldCellPitch], 0);
    EXPECT_EQ(BuildTestSkin(SkinTruncated).size(), 13u);

    // The large one: the test skin's picture in its top-left corner, the marker in the bottom-right one.
    std::vector<uint8_t> large = BuildTestSkin(SkinLarge);
    // The same skin object takes one parse after another, so the checks below rely on ParseSkin
    // replacing the background of the parse before.
    ASSERT_EQ(ParseSkin(large.data(), large.size(), &skin), SkinParsed);
    const SkinImage& background = skin.images[RoleBackground];
    EXPECT_EQ(background.width, SkinLargeWidth);
    EXPECT_EQ(background.height, SkinLargeHeight);
    EXPECT_EQ(PictureColor(background, CellCenterX(8), CellCenterY(8)), SkinEmptyCellColor);
    EXPECT_EQ(PictureColor(background, SkinLargeWidth - 1, SkinLargeHeight - 1), SkinLargeMarkerColor);
    // The marker covers columns 1900 to 1919; column 1899, just left of it, must be background
    // again, which pins the marker's width.
    EXPECT_EQ(PictureColor(background, SkinLargeWidth - SkinLargeMarkerSize - 1, SkinLargeHeight - 1),
              SkinBackgroundColor);
    std::vector<uint8_t> wide = BuildTestSkin(SkinWide);
    ASSERT_EQ(ParseSkin(wide.data(), wide.size(), &skin), SkinParsed);
    EXPECT_EQ(skin.images[RoleBackground].width, SkinWideWidth);
    EXPECT_EQ(skin.images[RoleBackground].height, SkinWideHeight);
    EXPECT_EQ(PictureColor(skin.images[RoleBackground], SkinWideWidth - 1, SkinWideHeight - 1), SkinLargeMarkerColor);
}

// Settings and high scores are globals that the program's reader and writer work on directly, so
// each test starts by resetting them, along with the image it edits and encodes.
class E2eSettingsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One file per test, as CTest may run them side by side.
        path = ::testing::TempDir() + "e2e_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini";
        ResetSettings();
        ResetHighScores();
        ResetIniFixture(&image);
    }
    // The result of remove is ignored, so a test that stopped before writing its file still ends
    // quietly.
    void TearDown() override { std::remove(path.c_str()); }

    // Binary mode keeps the encoded bytes free of line end translation. The ASSERT macros need a
    // void function and leave only this helper, not the test that called it.
    void Write(const std::vector<uint8_t>& bytes)
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
        std::fclose(f);
    }
    // A file that cannot be opened gives an empty vector instead of a failure here; the caller's
    // decoding has to notice it.
    std::vector<uint8_t> Read()
    {
        std::vector<uint8_t> bytes;
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) return bytes;
        // An int, not a char, so that a byte of 0xFF stays distinct from EOF.
        int c;
        while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
        std::fclose(f);
        return bytes;
    }

    std::string path;
    SettingsImage image;
};

TEST_F(E2eSettingsFixture, TheProgramReadsWhatTheFixtureWrites)
{
    const char* fields[][2] = {
        {"autoload", "1"},
        {"autosave", "1"},
        {"hint", "2"},
        {"type", "1"},
        {"idle", "5"},
        {"slotscore", "300"},
        {"slotseconds", "3725"},
        {"slottype", "2"},
        {"next0", "4,7,2"},
        {"table.1.0.score", "200"},
        {"table.1.0.name", "delta"},
        {"skin", "my skin.skn"},
    };
    for (const auto& f : fields) ASSERT_TRUE(SetIniField(&image, f[0], f[1])) << f[0];
    // One character for each of the row's nine cells: a digit is a colour and a dot an empty cell.
    // This row puts 3 in board[0], 5 in board[8] and EmptyCell between them.
    ASSERT_TRUE(SetSlotRow(&image, 0, "3.......5"));
    Write(EncodeIniFixture(image, false));

    ASSERT_EQ(ReadSettings(path.c_str()), 0);
    EXPECT_EQ(settings.autoLoad, 1);
    EXPECT_EQ(settings.autoSave, 1);
    EXPECT_EQ(settings.hintMode, 2);
    EXPECT_EQ(settings.defaultGameType, 1);
    EXPECT_EQ(settings.idleSeconds, 5);
    EXPECT_STREQ(settings.skinPath, "my skin.skn");
    EXPECT_EQ(quickSaveSlot.score, 300);
    EXPECT_EQ(quickSaveSlot.seconds, 3725u);
    // The three preview colours given as "4,7,2" reach the program as one packed number, 2254, so
    // the fixture has to pack them just as the program does.
    EXPECT_EQ(quickSaveSlot.next[0], 254 + 2000);
    EXPECT_EQ(quickSaveSlot.board[0], 3);
    EXPECT_EQ(quickSaveSlot.board[8], 5);
    EXPECT_EQ(quickSaveSlot.board[1], EmptyCell);
    EXPECT_EQ(highScoreTables[1][0].score, 200);
    EXPECT_STREQ(highScoreTables[1][0].name, "delta");
    // Only table 1 was edited; the first score of table 0 keeps its default of 100, so the edit
    // did not land in the wrong table.
    EXPECT_EQ(highScoreTables[0][0].score, 100);
}

TEST_F(E2eSettingsFixture, ATamperedFixtureIsRefused)
{
    // The image is the untouched default one, so the tamper flag alone accounts for the result 1,
    // where an accepted file gives 0.
    Write(EncodeIniFixture(image, true));
    EXPECT_EQ(ReadSettings(path.c_str()), 1);
}

TEST_F(E2eSettingsFixture, TheDriverReadsBackWhatTheProgramWrites)
{
    settings.hintMode = 1;
    settings.idleSeconds = 9;
    // The last place of the last table used here, to catch an offset that drifts along the tables.
    highScoreTables[2][9].score = 777;
    std::strcpy(highScoreTables[2][9].name, "omega");
    quickSaveSlot.score = 42;
    WriteSettingsFileAtEnd(path.c_str());

    SettingsImage seen;
    ASSERT_TRUE(DecodeIniFile(Read(), &seen));
    EXPECT_EQ(IniFieldText(seen, "hint"), "1");
    EXPECT_EQ(IniFieldText(seen, "idle"), "9");
    EXPECT_EQ(IniFieldText(seen, "windowx"), "33");
    EXPECT_EQ(IniFieldText(seen, "windowy"), "44");
    EXPECT_EQ(IniFieldText(seen, "slotscore"), "42");
    EXPECT_EQ(IniFieldText(seen, "table.2.9.score"), "777");
    EXPECT_EQ(IniFieldText(seen, "table.2.9.name"), "omega");
    // This field and the skin below were not changed by the test, so they show that defaults are
    // written too.
    EXPECT_EQ(IniFieldText(seen, "table.0.0.name"), "brimlode");
    EXPECT_EQ(IniFieldText(seen, "skin"), "orvanta.skn");
}

TEST(E2eSettingsFixtureText, ShortOrOverlongFilesAreNotSettings)
{
    SettingsImage seen;
    EXPECT_FALSE(DecodeIniFile(std::vector<uint8_t>(924), &seen));
    EXPECT_FALSE(DecodeIniFile(std::vector<uint8_t>(SettingsFileMaxSize + 1), &seen));
    // A buffer of zeros is accepted at this size, so it is the length, not the content, that
    // decides all three cases.
    EXPECT_TRUE(DecodeIniFile(std::vector<uint8_t>(SettingsFixedSize), &seen));
}

// Lines as Wine 8 writes them with +timestamp,+winmm: the play thread names each file once; the other
// lines, the warning that repeats the name and a last line still being written do not count.
TEST(E2eSoundLog, ReadsEachRequestedFileWithItsTime)
{
    // Wine doubles each backslash in the name and the C++ literal doubles it again: four here are
    // two in the log and one in the parsed path. The R: line has eight, so its path keeps two.
    const std::string log =
        "4929.961:0300:0304:trace:winmm:MULTIMEDIA_PlaySound pszSound='0068F710' hmod=00000000 fdwSound=00000011\n"
        "4929.963:0300:032c:trace:winmm:proc_PlaySound SoundName=L\"Z:\\\\game\\\\sound\\\\jump.wav\" !\n"
        "4929.963:0300:032c:warn:winmm:get_mmioFromProfile can't find SystemSound=L\"Z:\\\\game\\\\sound\\\\jump.wav\" !\n"
        "4929.979:0300:032c:trace:winmm:proc_PlaySound Done playing=L\"Z:\\\\game\\\\sound\\\\jump.wav\" => ko!\n"
        "ALSA lib pcm.c:2666:(snd_pcm_open_noupdate) Unknown PCM default\n"
        "4930.98:0300:033c:trace:winmm:proc_PlaySound SoundName=L\"R:\\\\\\\\sound\\\\move.wav\" !\n"
        "4931.011:0300:033c:trace:winmm:proc_PlaySound SoundName=L\"Z:\\\\game\\\\sound\\\\mo";
    std::vector<SoundRequest> seen = ParseSoundRequests(log);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].path, "Z:\\game\\sound\\jump.wav");
    EXPECT_EQ(seen[0].ms, 4929963);
    EXPECT_EQ(seen[1].path, "R:\\\\sound\\move.wav");
    // The fraction is read as a decimal, not as a count of milliseconds: "4930.98" is 4930980, not
    // 4930098.
    EXPECT_EQ(seen[1].ms, 4930980);
}

TEST(E2eSoundLog, NamesOnlyWaveFilesOfTheSoundFolder)
{
    struct Case {
        const char* path;
        const char* folder;
        const char* effect;
    };
    // An empty effect means no match. Folder and extension compare without case, though the effect
    // keeps its own ("Move"), and a doubled backslash on either side equals a single one. The file
    // must lie directly in the folder, so a subfolder, a missing separator or a name with nothing
    // before ".wav" gives no effect.
    const Case cases[] = {
        {"Z:\\game\\sound\\jump.wav", "Z:\\game\\sound", "jump"},
        {"z:\\GAME\\sound\\Move.WAV", "Z:\\game\\sound", "Move"},
        {"R:\\\\sound\\destroy.wav", "R:\\sound", "destroy"},
        {"R:\\sound\\destroy.wav", "R:\\\\sound", "destroy"},
        {"Z:\\other\\sound\\jump.wav", "Z:\\game\\sound", ""},
        {"jump.wav", "Z:\\game\\sound", ""},
        {"Z:\\game\\sound\\sub\\jump.wav", "Z:\\game\\sound", ""},
        {"Z:\\game\\sound\\jump.wa", "Z:\\game\\sound", ""},
        {"Z:\\game\\soundjump.wav", "Z:\\game\\sound", ""},
        {"Z:\\game\\sound\\.wav", "Z:\\game\\sound", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SoundEffectOf(c.path, c.folder), c.effect) << c.path;
}

}  // namespace

// skin_loader_tests.cpp: LoadSkin's messages, what a refused skin leaves alone, and what a loaded one installs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "memory/memory_surface.h"
#include "presentation/skin_layout.h"
#include "presentation/skin_loader.h"
#include "tests/presentation/test_skin.h"

namespace {

// Loads skins through the real loader against an in-memory surface and checks what ends up in the
// globals skinLayout, settings and memorySurface. A test typically builds a fixture skin, encodes
// it, perhaps damages a byte or drops a picture, writes it to a temporary file and loads it. The
// globals outlive a single test, so the fixture resets them before each one. Refusals are checked
// from two sides: the message shown, and a Snapshot taken before the attempt that ExpectUnchanged
// compares with the globals afterwards.
class SkinLoader : public ::testing::Test {
protected:
    void SetUp() override { ResetPresentation(); }

    // Loads the fixture skin and returns its path.
    std::string LoadTestSkin()
    {
        std::string path = WriteTestFile("good.skn", EncodeTestSkin(MakeTestSkin()));
        // EXPECT rather than ASSERT: a fatal gtest assertion needs a function returning void, and
        // this one returns the path. After a failed load the test therefore carries on with the
        // failure recorded.
        EXPECT_EQ(LoadSkin(path.c_str()), 0);
        EXPECT_EQ(memorySurface.messageCount, 0);
        return path;
    }
};

// Everything a failed load must leave alone.
struct Snapshot {
    SkinLayout layout;
    // Held as a string so that the characters are copied, and a later comparison with
    // settings.skinPath compares text rather than addresses.
    std::string skinPath;
    int32_t windowWidth;
    int32_t windowHeight;
    // Catches a resize to the size the window already had, which the width and height alone would
    // miss.
    int32_t resizeCount;
    std::vector<uint32_t> window;
    std::vector<uint32_t> back;
    std::vector<uint32_t> pictures[PictureRoleCount];
};

// Copies the state instead of pointing at it, so a later load that redraws the window or replaces
// a picture cannot alter what was recorded. Take it after the skin that must survive has been
// loaded.
Snapshot TakeSnapshot()
{
    Snapshot s;
    s.layout = skinLayout;
    s.skinPath = settings.skinPath;
    s.windowWidth = memorySurface.windowWidth;
    s.windowHeight = memorySurface.windowHeight;
    s.resizeCount = memorySurface.resizeCount;
    s.window = memorySurface.window;
    s.back = memorySurface.back;
    for (int32_t i = 0; i < PictureRoleCount; ++i) {
        s.pictures[i] = memorySurface.pictures[i].pixels;
    }
    return s;
}

void ExpectUnchanged(const Snapshot& before, const char* what)
{
    // The byte comparison takes in the sizes derived from the pictures as well as the fields read
    // from the file, and a field added to the layout is covered without a change here.
    EXPECT_EQ(std::memcmp(&before.layout, &skinLayout, sizeof skinLayout), 0) << what;
    EXPECT_EQ(before.skinPath, settings.skinPath) << what;
    EXPECT_EQ(before.windowWidth, memorySurface.windowWidth) << what;
    EXPECT_EQ(before.windowHeight, memorySurface.windowHeight) << what;
    EXPECT_EQ(before.resizeCount, memorySurface.resizeCount) << what;
    // Comparing inside EXPECT_TRUE keeps pixel values out of a failure report; the label says
    // which case and which buffer or picture differed.
    EXPECT_TRUE(before.window == memorySurface.window) << what;
    EXPECT_TRUE(before.back == memorySurface.back) << what;
    for (int32_t i = 0; i < PictureRoleCount; ++i) {
        EXPECT_TRUE(before.pictures[i] == memorySurface.pictures[i].pixels) << what << " picture " << i;
    }
}

// Takes the bytes by value, so the caller's skin stays intact and calls can be nested to change
// several bytes. The index is not checked and must lie inside the vector.
std::vector<uint8_t> WithByte(std::vector<uint8_t> bytes, size_t at, uint8_t value)
{
    bytes[at] = value;
    return bytes;
}

// The file dir + name, spelled with "/." repeats (and one doubled slash) to exactly `length` characters.
std::string PathOfLength(const std::string& dir, const std::string& name, size_t length)
{
    std::string path = dir;
    // Stops with the total equal to the wanted length or one short of it, and the single slash
    // below makes up the odd one. With a dir of 10, a name of 9 and a length of 22, one repeat
    // gives 21 and the slash gives 22. The name brings its own leading slash, and dir and name
    // together must not exceed the length.
    while (path.size() + name.size() + 2 <= length) {
        path += "/.";
    }
    if (path.size() + name.size() < length) {
        path += "/";
    }
    return path + name;
}

}  // namespace

TEST_F(SkinLoader, LoadInstallsLayoutPicturesBackgroundWindowAndPath)
{
    std::string path = LoadTestSkin();
    EXPECT_EQ(settings.skinPath, path);
    // These values come from the fixture's layout list in order. Preview place 2 is its last pair,
    // 150 and 50, so a field read out of step would show here.
    EXPECT_EQ(skinLayout.tileSize, TestTile);
    EXPECT_EQ(skinLayout.scoreDigitGap, 1);
    EXPECT_EQ(skinLayout.scoreX, 2);
    EXPECT_EQ(skinLayout.bestScoreX, 150);
    EXPECT_EQ(skinLayout.previewX[2], 150);
    EXPECT_EQ(skinLayout.previewY[2], 50);
    EXPECT_EQ(skinLayout.backgroundWidth, TestBackgroundWidth);
    EXPECT_EQ(skinLayout.backgroundHeight, TestBackgroundHeight);
    // The file holds no cell sizes; they follow from the pictures. The score sheet is 60 pixels
    // wide for ten digits, giving 6, and the preview sheet is 56 wide for seven colours, giving 8.
    EXPECT_EQ(skinLayout.scoreDigitWidth, TestScoreDigitWidth);
    EXPECT_EQ(skinLayout.scoreDigitHeight, TestScoreDigitHeight);
    EXPECT_EQ(skinLayout.previewCellWidth, TestPreviewCell);
    EXPECT_EQ(skinLayout.clockDigitWidth, TestClockDigitWidth);
    EXPECT_EQ(skinLayout.gameTypeWidth, TestGameTypeWidth);
    // The window takes the background's size and shows it, as does the back buffer.
    EXPECT_EQ(memorySurface.windowWidth, TestBackgroundWidth);
    EXPECT_EQ(memorySurface.windowHeight, TestBackgroundHeight);
    EXPECT_EQ(memorySurface.resizeCount, 1);
    // The first pixel, the last one of the 200 x 150 picture and one inside. Each background pixel
    // encodes its own position, (77, 33) being 0x10214D, so a flipped or shifted picture cannot
    // match at all three.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{199, 149}, std::pair{77, 33}}) {
        EXPECT_EQ(WindowPixel(x, y), BackgroundColor(x, y));
        EXPECT_EQ(BackPixel(x, y), BackgroundColor(x, y));
    }
    // Column 200 is the first one past the background's right edge, where nothing was drawn.
    EXPECT_EQ(BackPixel(200, 0), 0u);
}

TEST_F(SkinLoader, RelativePathIsStoredAsPassed)
{
    std::string full = WriteTestFile("rel.skn", EncodeTestSkin(MakeTestSkin()));
    std::string dir = full.substr(0, full.rfind('/'));
    std::string name = full.substr(full.rfind('/') + 1);
    std::string relative = "./" + name;
    char previous[PATH_MAX];
    // The working directory belongs to the whole process, so it is saved here and put back at the
    // end for the tests that follow.
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    // Not an ASSERT: returning early here would skip the chdir back and leave later tests in the
    // wrong directory.
    EXPECT_EQ(LoadSkin(relative.c_str()), 0);
    EXPECT_STREQ(settings.skinPath, relative.c_str());
    EXPECT_EQ(chdir(previous), 0);
}

TEST_F(SkinLoader, NoPathDoesNothing)
{
    // A null path returns 0, the same as a successful load, so the return value alone proves
    // little; the untouched surface and the path left by the reset show that nothing was loaded.
    EXPECT_EQ(LoadSkin(nullptr), 0);
    EXPECT_EQ(memorySurface.messageCount, 0);
    EXPECT_EQ(memorySurface.resizeCount, 0);
    EXPECT_STREQ(settings.skinPath, "orvanta.skn");
}

// At start-up the path handed in is settings.skinPath itself.
TEST_F(SkinLoader, LoadFromTheStoredPathItself)
{
    std::string path = WriteTestFile("stored.skn", EncodeTestSkin(MakeTestSkin()));
    std::strcpy(settings.skinPath, path.c_str());
    // The argument and the place where the path gets stored are one buffer, so the loader must not
    // clear or overwrite it before it has finished using the name.
    EXPECT_EQ(LoadSkin(settings.skinPath), 0);
    EXPECT_EQ(settings.skinPath, path);
    EXPECT_EQ(memorySurface.windowWidth, TestBackgroundWidth);
}

// The browser hands its default skin over as bytes: the same checks and messages, under the name given.
TEST_F(SkinLoader, BytesInMemoryLoadAndRefuseAsTheirFileWould)
{
    std::vector<uint8_t> good = EncodeTestSkin(MakeTestSkin());
    // No file of this name is written: the name only serves as the stored path and in the
    // messages. This first load also gives the refusals below a current skin to leave alone.
    EXPECT_EQ(LoadSkinBytes(good, "orvanta-2x.skn"), 0);
    EXPECT_STREQ(settings.skinPath, "orvanta-2x.skn");
    EXPECT_EQ(memorySurface.windowWidth, TestBackgroundWidth);
    EXPECT_EQ(WindowPixel(77, 33), BackgroundColor(77, 33));

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::string path;
        int32_t message;
    };
    // Byte 12 is the version. The last case has good bytes but a name of SkinPathSize characters,
    // which leaves no room for the terminator, so it gets message 1 even though no file is opened.
    const Case cases[] = {
        {"version 1", WithByte(good, 12, 1), "orvanta.skn", 3},
        {"cut short", std::vector<uint8_t>(good.begin(), good.end() - 1), "orvanta.skn", 2},
        {"nothing", {}, "orvanta.skn", 2},
        {"path too long to store", good, std::string(SkinPathSize, 'a'), 1},
    };
    for (const Case& c : cases) {
        Snapshot before = TakeSnapshot();
        memorySurface.messageCount = 0;
        EXPECT_EQ(LoadSkinBytes(c.bytes, c.path.c_str()), 1) << c.name;
        EXPECT_EQ(memorySurface.messageCount, 1) << c.name;
        EXPECT_EQ(memorySurface.lastMessageCaption, "Skin open error") << c.name;
        EXPECT_EQ(memorySurface.lastMessageText, SkinMessageText(c.message, c.path.c_str())) << c.name;
        // The check above takes its expected text from SkinMessageText, so a mistake in that
        // function would go unseen; the literal here pins the wording itself.
        if (c.message == 2) {
            EXPECT_EQ(memorySurface.lastMessageText, "\"" + c.path + "\" is not a valid Skin file!") << c.name;
        }
        ExpectUnchanged(before, c.name);
    }
}

// Each refused file shows its message with the exact text and changes nothing of the current skin.
TEST_F(SkinLoader, RefusedFilesShowTheirMessageAndChangeNothing)
{
    LoadTestSkin();
    std::vector<uint8_t> good = EncodeTestSkin(MakeTestSkin());
    size_t record0 = SkinHeaderSize;
    // The second record begins after the background's 5 header bytes and its 3 bytes per pixel: 3
    // * 200 * 150 = 90000, so 90005 bytes after the first. Within a record the width's two bytes
    // start at offset 1 and the height at offset 3.
    size_t record1 = SkinHeaderSize + 5 + 3 * TestBackgroundWidth * TestBackgroundHeight;
    std::vector<uint8_t> truncated(good.begin(), good.end() - 1);
    std::vector<uint8_t> badWidth = WithByte(good, record1 + 1, 0);
    // The width takes two bytes, and both must be cleared for it to be 0.
    badWidth[record1 + 2] = 0;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int32_t message;
    };
    // A wrong magic combined with version 1 expects message 2, not 3, which fixes the order of the
    // checks: magic before version. Twelve bytes end just before the version byte at index 12. The
    // background height of 151 claims one row, or 600 bytes, more than the 150 rows stored for it.
    const Case cases[] = {
        {"case-differing magic", WithByte(good, 0, 's'), 2},
        {"wrong magic, version 1", WithByte(WithByte(good, 4, '5'), 12, 1), 2},
        {"version 1", WithByte(good, 12, 1), 3},
        {"shorter than 13 bytes", std::vector<uint8_t>(good.begin(), good.begin() + 12), 2},
        {"last record cut short", truncated, 2},
        {"ball sheet of width 0", badWidth, 2},
        {"background height grown", WithByte(good, record0 + 3, 151), 2},
        {"record size 3", WithByte(WithByte(WithByte(good, 16, 3), 17, 0), 18, 0), 2},
    };
    for (const Case& c : cases) {
        Snapshot before = TakeSnapshot();
        // Each case writes the same file name again, replacing the bytes of the case before.
        std::string path = WriteTestFile("bad.skn", c.bytes);
        memorySurface.messageCount = 0;
        EXPECT_EQ(LoadSkin(path.c_str()), 1) << c.name;
        EXPECT_EQ(memorySurface.messageCount, 1) << c.name;
        ExpectUnchanged(before, c.name);
        if (c.message == 2) {
            EXPECT_EQ(memorySurface.lastMessageText, "\"" + path + "\" is not a valid Skin file!") << c.name;
        } else {
            // The version message is a fixed text that names no file, so there is no path to put
            // in.
            EXPECT_EQ(memorySurface.lastMessageText, "Unsupported Skin version. Download updated version of Orvanta.");
        }
    }
}

TEST_F(SkinLoader, MissingFileAndOverlongPathGiveMessage1)
{
    LoadTestSkin();
    Snapshot before = TakeSnapshot();
    std::string missing = ::testing::TempDir() + "orvanta_no_such_file.skn";
    EXPECT_EQ(LoadSkin(missing.c_str()), 1);
    EXPECT_EQ(memorySurface.lastMessageText, "Unable to open Skin file \"" + missing + "\"!");
    ExpectUnchanged(before, "missing");

    // A name that would not fit the 1024-byte path buffer names an existing file through "/./"
    // repeats; it is refused whole, and the message carries the whole path.
    std::string real = WriteTestFile("long.skn", EncodeTestSkin(MakeTestSkin()));
    std::string dir = real.substr(0, real.rfind('/'));
    // The leading slash stays on the name, as PathOfLength expects.
    std::string name = real.substr(real.rfind('/'));
    std::string longPath = PathOfLength(dir, name, SkinPathSize);
    ASSERT_EQ(longPath.size(), static_cast<size_t>(SkinPathSize));
    EXPECT_EQ(LoadSkin(longPath.c_str()), 1);
    EXPECT_EQ(memorySurface.lastMessageText, "Unable to open Skin file \"" + longPath + "\"!");
    ExpectUnchanged(before, "long path");

    // Refused before it is read: a long name of a file that is no skin still gives message 1.
    std::string notSkin = WriteTestFile("notskin.skn", {'x'});
    // The directory taken from the first file serves here too, since WriteTestFile puts its files
    // in the same place. Message 1 rather than 2 shows that the length was judged before the
    // contents.
    std::string longNotSkin = PathOfLength(dir, notSkin.substr(notSkin.rfind('/')), SkinPathSize + 10);
    EXPECT_EQ(LoadSkin(longNotSkin.c_str()), 1);
    EXPECT_EQ(memorySurface.lastMessageText, "Unable to open Skin file \"" + longNotSkin + "\"!");

    // One byte shorter fits with its terminator and loads.
    std::string fits = PathOfLength(dir, name, SkinPathSize - 1);
    ASSERT_EQ(fits.size(), static_cast<size_t>(SkinPathSize - 1));
    EXPECT_EQ(LoadSkin(fits.c_str()), 0);
    EXPECT_EQ(settings.skinPath, fits);
}

// A file that ends after its version byte loads: layout all 0, every record absent, so the pictures
// and their derived sizes stay, and the path is stored.
TEST_F(SkinLoader, FileEndingAfterTheVersionLoadsWithZeroLayout)
{
    LoadTestSkin();
    Snapshot before = TakeSnapshot();
    std::vector<uint8_t> good = EncodeTestSkin(MakeTestSkin());
    // Thirteen bytes are indexes 0 to 12, so the version byte is the last one kept.
    std::string path = WriteTestFile("short.skn", std::vector<uint8_t>(good.begin(), good.begin() + 13));
    // LoadSkin accepts these bytes because a skin is already loaded and its pictures remain;
    // LoadSkinOnItsOwn refuses the same 13 bytes in a later test.
    EXPECT_EQ(LoadSkin(path.c_str()), 0);
    EXPECT_EQ(memorySurface.messageCount, 0);
    EXPECT_EQ(settings.skinPath, path);
    int32_t fields[SkinLayoutFieldCount];
    // Fetches only the fields that the file stores. The derived sizes are not among them, which is
    // why they can be expected to keep their values below while all of these are 0.
    GetLayoutFields(skinLayout, fields);
    for (int32_t value : fields) {
        EXPECT_EQ(value, 0);
    }
    EXPECT_EQ(skinLayout.backgroundWidth, TestBackgroundWidth);
    EXPECT_EQ(skinLayout.scoreDigitWidth, TestScoreDigitWidth);
    EXPECT_EQ(skinLayout.gameTypeHeight, TestGameTypeHeight);
    for (int32_t i = 0; i < PictureRoleCount; ++i) {
        EXPECT_TRUE(before.pictures[i] == memorySurface.pictures[i].pixels) << i;
    }
}

// An absent record keeps the previous picture and its derived sizes; present ones replace theirs,
// with derived widths from integer division (105 / 10 = 10, 100 / 3 = 33, 50 / 7 = 7).
TEST_F(SkinLoader, AbsentRecordKeepsPictureAndSizesWhilePresentOnesReplace)
{
    LoadTestSkin();
    std::vector<uint32_t> oldBalls = memorySurface.pictures[RoleBalls].pixels;
    TestSkin next = MakeTestSkin();
    // A default TestPicture has width 0, which the encoder is given as an absent record.
    next.pictures[RoleBackground] = TestPicture();
    next.pictures[RoleBalls] = TestPicture();
    next.pictures[RoleScoreDigits] = MakePicture(105, 9, [](int32_t, int32_t) { return 0x123456u; });
    next.pictures[RoleNextColors] = MakePicture(50, 6, [](int32_t, int32_t) { return 0x654321u; });
    // 19 / 10 = 1, so each digit is one pixel wide and nine columns are left over; the height is
    // taken whole.
    next.pictures[RoleClockDigits] = MakePicture(19, 4, [](int32_t, int32_t) { return 0x111111u; });
    next.pictures[RoleGameTypes] = MakePicture(100, 11, [](int32_t, int32_t) { return 0x222222u; });
    // Differs from the fixture's 10, to show that the layout is replaced even though the balls
    // picture is kept.
    next.layout[FieldTileSize] = 7;
    std::string path = WriteTestFile("partial.skn", EncodeTestSkin(next));
    ASSERT_EQ(LoadSkin(path.c_str()), 0);
    EXPECT_EQ(skinLayout.tileSize, 7);
    EXPECT_EQ(skinLayout.backgroundWidth, TestBackgroundWidth);
    EXPECT_EQ(skinLayout.backgroundHeight, TestBackgroundHeight);
    EXPECT_TRUE(memorySurface.pictures[RoleBalls].pixels == oldBalls);
    EXPECT_EQ(WindowPixel(10, 10), BackgroundColor(10, 10));
    struct Case {
        int32_t width, height, expectedWidth, expectedHeight;
    };
    const Case derived[] = {
        {skinLayout.scoreDigitWidth, skinLayout.scoreDigitHeight, 10, 9},
        {skinLayout.previewCellWidth, skinLayout.previewCellHeight, 7, 6},
        {skinLayout.clockDigitWidth, skinLayout.clockDigitHeight, 1, 4},
        {skinLayout.gameTypeWidth, skinLayout.gameTypeHeight, 33, 11},
    };
    for (const Case& c : derived) {
        EXPECT_EQ(c.width, c.expectedWidth);
        EXPECT_EQ(c.height, c.expectedHeight);
    }
    EXPECT_EQ(memorySurface.pictures[RoleScoreDigits].pixels[0], 0x123456u);
}

// The first load of a skin without a background leaves the window at 0 x 0 and draws nothing.
TEST_F(SkinLoader, FirstLoadWithoutBackground)
{
    TestSkin skin = MakeTestSkin();
    skin.pictures[RoleBackground] = TestPicture();
    std::string path = WriteTestFile("nobg.skn", EncodeTestSkin(skin));
    // LoadSkin takes a skin without a background even when none came before it; refusing that is
    // left to LoadSkinOnItsOwn.
    EXPECT_EQ(LoadSkin(path.c_str()), 0);
    EXPECT_EQ(memorySurface.windowWidth, 0);
    EXPECT_EQ(memorySurface.blitCount, 0);
    EXPECT_EQ(BackPixel(0, 0), 0u);
}

// The first skin of a run has nothing behind it: one that would leave the board without geometry or
// any picture is refused as not valid, whatever was current stays, and the check alone says the same.
TEST_F(SkinLoader, TheFirstSkinMustDrawOnItsOwn)
{
    const std::vector<uint8_t> good = EncodeTestSkin(MakeTestSkin());
    const std::string goodPath = WriteTestFile("whole.skn", good);
    EXPECT_EQ(SkinFileStandsAlone(goodPath.c_str()), 1);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // Builds a complete skin lacking just the one picture, so a refusal can only be due to that
    // role.
    auto without = [](int32_t role) {
        TestSkin skin = MakeTestSkin();
        skin.pictures[role] = TestPicture();
        return EncodeTestSkin(skin);
    };
    auto narrowDigits = [] {
        TestSkin skin = MakeTestSkin();
        // Nine pixels for ten digits: a digit of no width.
        skin.pictures[RoleScoreDigits] = MakePicture(9, 8, [](int32_t, int32_t) { return 0x123456u; });
        return EncodeTestSkin(skin);
    };
    auto noTile = [] {
        TestSkin skin = MakeTestSkin();
        skin.layout[FieldTileSize] = 0;
        return EncodeTestSkin(skin);
    };
    const Case cases[] = {
        {"the 13-byte header alone", std::vector<uint8_t>(good.begin(), good.begin() + 13)},
        {"no background", without(RoleBackground)},
        {"no balls", without(RoleBalls)},
        {"no game types", without(RoleGameTypes)},
        {"digits narrower than their cells", narrowDigits()},
        {"no tile size", noTile()},
    };
    for (const Case& c : cases) {
        // Each case must meet the state of a fresh run; a skin left from an earlier case could
        // supply the missing picture.
        ResetPresentation();
        const std::string path = WriteTestFile("lacking.skn", c.bytes);
        const std::string pathBefore = settings.skinPath;
        // The check only answers: it shows no message, so the count is still 0 when the load below
        // adds its one.
        EXPECT_EQ(SkinFileStandsAlone(path.c_str()), 0) << c.what;
        EXPECT_EQ(memorySurface.messageCount, 0) << c.what;
        // A partial skin is a fine Change Skin, but no first skin.
        EXPECT_EQ(LoadSkinOnItsOwn(path.c_str()), 1) << c.what;
        EXPECT_EQ(memorySurface.messageCount, 1) << c.what;
        EXPECT_EQ(memorySurface.lastMessageText, "\"" + path + "\" is not a valid Skin file!") << c.what;
        EXPECT_EQ(memorySurface.windowWidth, 0) << c.what;
        EXPECT_EQ(settings.skinPath, pathBefore) << c.what;
    }
    // Clears the last case's message and state, so that the good skin is again the first of a run.
    ResetPresentation();
    EXPECT_EQ(LoadSkinOnItsOwn(goodPath.c_str()), 0);
    EXPECT_EQ(memorySurface.windowWidth, TestBackgroundWidth);
    EXPECT_EQ(SkinFileStandsAlone("/nonexistent/none.skn"), 0);
}

// The platform may fail to make a picture (too large for it): the skin is refused, nothing changes.
TEST_F(SkinLoader, PlatformPictureFailureIsRefused)
{
    LoadTestSkin();
    Snapshot before = TakeSnapshot();
    TestSkin other = MakeTestSkin();
    // The size differs from the current 200 x 150 background, so a window resized before the
    // failure was noticed would show in the snapshot.
    other.pictures[RoleBackground] = MakePicture(30, 20, [](int32_t, int32_t) { return 0xABCDEFu; });
    std::string path = WriteTestFile("other.skn", EncodeTestSkin(other));
    // Set after LoadTestSkin, so that the failure falls in the second load and not in the one that
    // provides the skin to be kept.
    memorySurface.failNextPrepare = 1;
    EXPECT_EQ(LoadSkin(path.c_str()), 1);
    EXPECT_EQ(memorySurface.lastMessageText, "\"" + path + "\" is not a valid Skin file!");
    ExpectUnchanged(before, "platform failure");
}

// default_skin_tests.cpp: the default skin in each shape and at each size, as the game loads it: clean, fit for the game, sharp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "presentation/skin_format.h"
#include "tools/skingen/skin_art.h"
#include "tools/skintool/colour_vision.h"
#include "tools/skintool/skin_measure.h"
#include "tools/skintool/skin_tool.h"

namespace {

// cairo and fontconfig keep caches for the whole process; give them back so the leak checker
// sees only what the code under test leaves behind.
struct ReleaseDrawingAtExit : testing::Environment {
    void TearDown() override { ReleaseDrawingLibraries(); }
};
const testing::Environment* const releaseDrawing = testing::AddGlobalTestEnvironment(new ReleaseDrawingAtExit);

// One of the six default skins: landscape or portrait, at 1x, 2x or 3x.
struct SkinSize {
    SkinShape shape;
    int32_t scale;
};

constexpr int32_t ShapeCount = 2;

// How a failing case names its skin.
void PrintTo(const SkinSize& size, std::ostream* out)
{
    *out << (size.shape == SkinPortrait ? "portrait" : "landscape") << " x" << size.scale;
}

std::vector<uint8_t> DrawDefaultSkin(SkinSize size)
{
    SkinArt art;
    EXPECT_EQ(DrawSkinArt(&art, size.scale, size.shape), 0);
    std::vector<uint8_t> pixels[SkinRecordCount];
    SkinImageSource sources[SkinRecordCount];
    for (int32_t i = 0; i < SkinRecordCount; ++i) {
        SurfaceToSkinPixels(art.pictures[i], &pixels[i]);
        sources[i] = {cairo_image_surface_get_width(art.pictures[i]), cairo_image_surface_get_height(art.pictures[i]),
                      pixels[i].data()};
    }
    std::vector<uint8_t> bytes;
    EXPECT_EQ(EncodeSkin(art.layout, sources, &bytes), 0);
    ReleaseSkinArt(&art);
    return bytes;
}

// Each skin is drawn once for all tests here and looked at through the game's own parser.
const std::vector<uint8_t>& SkinBytes(SkinSize size)
{
    static std::vector<uint8_t> bytes[ShapeCount][SkinArtMaxScale + 1];
    std::vector<uint8_t>& kept = bytes[size.shape][size.scale];
    if (kept.empty()) {
        kept = DrawDefaultSkin(size);
    }
    return kept;
}

const ParsedSkin& Skin(SkinSize size)
{
    static ParsedSkin parsed[ShapeCount][SkinArtMaxScale + 1];
    static int32_t done[ShapeCount][SkinArtMaxScale + 1];
    if (!done[size.shape][size.scale]) {
        done[size.shape][size.scale] = 1;
        EXPECT_EQ(ParseSkin(SkinBytes(size).data(), SkinBytes(size).size(), &parsed[size.shape][size.scale]),
                  SkinParsed);
    }
    return parsed[size.shape][size.scale];
}

struct Pixel {
    int32_t b;
    int32_t g;
    int32_t r;
};

// Pixel (x, y) of a picture, y from the top.
Pixel At(const SkinImage& image, int32_t x, int32_t y)
{
    const uint8_t* p = image.pixels.data() + static_cast<size_t>(image.height - 1 - y) * image.stride + x * 3;
    return {p[0], p[1], p[2]};
}

int32_t Distance(Pixel a, Pixel b) { return std::abs(a.b - b.b) + std::abs(a.g - b.g) + std::abs(a.r - b.r); }

// What a sprite draws over the empty cell: the box and count of pixels that differ from it.
struct Ink {
    int32_t count;
    int32_t top;
    int32_t bottom;
    int32_t left;
    int32_t right;
};

Ink SpriteInk(const ParsedSkin& skin, int32_t color, int32_t frame, int32_t threshold)
{
    const SkinImage& balls = skin.images[RoleBalls];
    const SkinImage& background = skin.images[RoleBackground];
    int32_t tile = skin.layout[FieldTileSize];
    Ink ink = {0, tile, -1, tile, -1};
    for (int32_t y = 0; y < tile; ++y) {
        for (int32_t x = 0; x < tile; ++x) {
            Pixel sprite = At(balls, frame * tile + x, color * tile + y);
            Pixel cell = At(background, skin.layout[FieldBoardX] + x, skin.layout[FieldBoardY] + y);
            if (Distance(sprite, cell) > threshold) {
                ++ink.count;
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
        }
    }
    return ink;
}

// The tests that hold for every shape and size the skin is drawn at: orvanta.skn, orvanta-2x.skn and
// orvanta-3x.skn, and orvanta-portrait.skn, orvanta-portrait-2x.skn and orvanta-portrait-3x.skn.
class DefaultSkin : public testing::TestWithParam<SkinSize> {
protected:
    int32_t Scale() const { return GetParam().scale; }
    const ParsedSkin& Parsed() const { return Skin(GetParam()); }
    const std::vector<uint8_t>& Bytes() const { return SkinBytes(GetParam()); }
    int32_t Layout(int32_t field) const { return Parsed().layout[field]; }
};

std::string SizeName(const testing::TestParamInfo<SkinSize>& size)
{
    return std::string(size.param.shape == SkinPortrait ? "portrait" : "landscape") + "_x" +
           std::to_string(size.param.scale);
}

const SkinSize AllSizes[] = {{SkinLandscape, 1}, {SkinLandscape, 2}, {SkinLandscape, 3},
                             {SkinPortrait, 1},  {SkinPortrait, 2},  {SkinPortrait, 3}};
const SkinSize LargeSizes[] = {{SkinLandscape, 2}, {SkinLandscape, 3}, {SkinPortrait, 2}, {SkinPortrait, 3}};

INSTANTIATE_TEST_SUITE_P(Sizes, DefaultSkin, testing::ValuesIn(AllSizes), SizeName);

TEST_P(DefaultSkin, IsCleanReproducibleAndSurvivesTheSkinTool)
{
    std::vector<std::string> problems;
    EXPECT_EQ(CheckSkinBytes(Bytes().data(), Bytes().size(), &problems), 0);
    for (const std::string& p : problems) {
        ADD_FAILURE() << p;
    }
    EXPECT_EQ(DrawDefaultSkin(GetParam()), Bytes()) << "two drawings of the skin differ";
    const int32_t portrait = GetParam().shape == SkinPortrait;
    EXPECT_EQ(Parsed().images[RoleBackground].width, (portrait ? 416 : 640) * Scale());
    EXPECT_EQ(Parsed().images[RoleBackground].height, (portrait ? 536 : 480) * Scale());

    std::string name =
        "default_skin_" + std::string(portrait ? "portrait" : "landscape") + "_x" + std::to_string(Scale());
    std::string folder = testing::TempDir() + name + "_unpacked";
    std::string skin = testing::TempDir() + name + ".skn";
    ASSERT_EQ(WriteFileBytes(skin.c_str(), Bytes()), 0);
    std::string error;
    ASSERT_EQ(UnpackSkin(skin.c_str(), folder.c_str(), &error), 0) << error;
    std::string names[SkinRecordCount];
    const char* pictures[SkinRecordCount];
    for (int32_t i = 0; i < SkinRecordCount; ++i) {
        names[i] = folder + "/" + SkinRoleNames[i] + ".png";
        pictures[i] = names[i].c_str();
    }
    std::string repacked = testing::TempDir() + name + "_repacked.skn";
    ASSERT_EQ(PackSkin(repacked.c_str(), (folder + "/layout.txt").c_str(), pictures, &error), 0) << error;
    std::vector<uint8_t> again;
    ASSERT_EQ(ReadSkinFile(repacked.c_str(), &again), 0);
    EXPECT_TRUE(again == Bytes()) << "pack after unpack changed the skin";
}

// Sprites are copied opaque over a cell, and erasing copies the board's top-left cell: where a
// sprite shows no ball it must show exactly that cell, so no frame leaves a seam or a smear.
TEST_P(DefaultSkin, EverySpriteSitsOnTheEmptyCell)
{
    const int32_t tile = Layout(FieldTileSize);
    for (int32_t color = 0; color < ColorCount; ++color) {
        for (int32_t frame = 0; frame < BallSheetFrames; ++frame) {
            Ink ink = SpriteInk(Parsed(), color, frame, 0);
            EXPECT_GT(ink.top, 0) << "colour " << color << " frame " << frame << " touches the top edge";
            EXPECT_LT(ink.bottom, tile - 1) << "colour " << color << " frame " << frame << " touches the bottom";
            EXPECT_GT(ink.left, 0) << "colour " << color << " frame " << frame << " touches the left edge";
            EXPECT_LT(ink.right, tile - 1) << "colour " << color << " frame " << frame << " touches the right";
        }
    }
}

// The frames read as the animations that show them: a bounce (3,2,1 going up, 1 highest; 4,5,6
// squashing on landing, 6 flattest), an explosion that fades to a nearly empty cell at 18, an
// appearance that grows from a dot at 23 to nearly full at 19, and a small marker at 24.
TEST_P(DefaultSkin, FramesReadAsTheirAnimations)
{
    constexpr int32_t Visible = 24;  // differences a player can see
    const int32_t tile = Layout(FieldTileSize);
    const int32_t area = tile * tile;
    for (int32_t color = 0; color < ColorCount; ++color) {
        Ink f[BallSheetFrames];
        for (int32_t frame = 0; frame < BallSheetFrames; ++frame) {
            f[frame] = SpriteInk(Parsed(), color, frame, Visible);
        }
        SCOPED_TRACE("colour " + std::to_string(color));
        EXPECT_LT(f[1].top, f[2].top);
        EXPECT_LT(f[2].top, f[3].top);
        EXPECT_LT(f[3].top, f[0].top);
        for (int32_t frame : {1, 2, 3}) {  // stretched upwards: taller and narrower than at rest
            EXPECT_LE(f[frame].right - f[frame].left, f[0].right - f[0].left) << frame;
        }
        EXPECT_GT(f[6].right - f[6].left, f[5].right - f[5].left);
        EXPECT_GT(f[5].right - f[5].left, f[4].right - f[4].left);
        EXPECT_GT(f[4].right - f[4].left, f[0].right - f[0].left);
        EXPECT_GT(f[6].top, f[5].top);
        EXPECT_GT(f[5].top, f[4].top);
        EXPECT_GT(f[4].top, f[0].top);
        for (int32_t frame : {4, 5, 6}) {  // squashed on the floor: the bottom stays put
            EXPECT_NEAR(f[frame].bottom, f[0].bottom, Scale()) << frame;
        }

        EXPECT_GT(f[7].count, f[0].count / 2) << "the ball before it bursts";
        EXPECT_LT(f[18].count, area / 12) << "the last explosion frame is nearly the empty cell";
        EXPECT_LT(f[18].count, f[14].count);
        EXPECT_LT(f[14].count, f[10].count);

        EXPECT_LT(f[23].count, area / 25) << "the appearance starts from a dot";
        for (int32_t frame = 23; frame > 19; --frame) {
            EXPECT_LT(f[frame].count, f[frame - 1].count) << frame;
        }
        EXPECT_LT(f[19].count, f[0].count);
        EXPECT_GT(f[19].count, f[0].count * 2 / 3) << "frame 19 is nearly full size";

        EXPECT_LT(f[24].count, f[0].count * 3 / 4) << "the marker is smaller than a ball";
        EXPECT_GT(f[24].count, area / 12) << "the marker is clearly visible";
    }
}

double Lightness(Pixel p) { return LinearRgbToLab({SrgbToLinear(p.r), SrgbToLinear(p.g), SrgbToLinear(p.b)}).l; }

// Every player tells the balls apart: the colours stay apart in normal vision and as the three
// kinds of colour-blind eyes see them, and each colour wears an emblem of its own on every frame
// where the ball is whole, measured as the skin tool measures any skin.
TEST_P(DefaultSkin, EveryBallIsToldApartByEveryEye)
{
    SkinMeasure measure;
    MeasureSkin(Parsed(), &measure);
    EXPECT_TRUE(measure.problems.empty()) << FormatMeasure(measure, SizeName({GetParam(), 0}));
    EXPECT_GE(measure.closest[VisionNormal].difference, GoalNormalDifference);
    for (int32_t v = VisionProtanopia; v < VisionCount; ++v) {
        EXPECT_GE(measure.closest[v].difference, GoalViewDifference) << VisionNames[v];
    }
}

// Every sheet cell is copied opaque onto its display place, so its edges must be the very
// background it lands on; the clock's separators sit in the background between the groups.
TEST_P(DefaultSkin, DisplayCellsMatchTheBackgroundUnderThem)
{
    struct Display {
        const char* name;
        int32_t role;
        std::vector<int32_t> xs;
        int32_t y;
    };
    const ParsedSkin& skin = Parsed();
    int32_t scoreW = skin.images[RoleScoreDigits].width / 10;
    int32_t clockW = skin.images[RoleClockDigits].width / 10;
    int32_t w = clockW + Layout(FieldClockDigitGap);
    int32_t g = Layout(FieldClockGroupGap);
    int32_t clockX = Layout(FieldClockX);
    std::vector<int32_t> score;
    std::vector<int32_t> best;
    for (int32_t place = 0; place < 5; ++place) {
        score.push_back(Layout(FieldScoreX) + place * (scoreW + Layout(FieldScoreDigitGap)));
        best.push_back(Layout(FieldBestScoreX) + place * (scoreW + Layout(FieldScoreDigitGap)));
    }
    const Display displays[] = {
        {"score", RoleScoreDigits, score, Layout(FieldScoreY)},
        {"best score", RoleScoreDigits, best, Layout(FieldBestScoreY)},
        {"clock",
         RoleClockDigits,
         {clockX, clockX + w + g, clockX + 2 * w + g, clockX + 3 * w + 2 * g, clockX + 4 * w + 2 * g},
         Layout(FieldClockY)},
        {"next colours",
         RoleNextColors,
         {Layout(FieldPreviewX0), Layout(FieldPreviewX1), Layout(FieldPreviewX2)},
         Layout(FieldPreviewY0)},
        {"game type", RoleGameTypes, {Layout(FieldGameTypeX)}, Layout(FieldGameTypeY)},
    };
    const SkinImage& background = skin.images[RoleBackground];
    for (const Display& d : displays) {
        const SkinImage& sheet = skin.images[d.role];
        int32_t cells = SkinSheetCells[d.role];
        int32_t cellW = sheet.width / cells;
        for (int32_t x : d.xs) {
            for (int32_t cell = 0; cell < cells; ++cell) {
                for (int32_t y = 0; y < sheet.height; ++y) {
                    for (int32_t edge : {0, cellW - 1}) {
                        ASSERT_EQ(Distance(At(sheet, cell * cellW + edge, y), At(background, x + edge, d.y + y)), 0)
                            << d.name << " cell " << cell << " at x " << x << ", row " << y << ", column " << edge;
                    }
                }
            }
        }
    }
    for (int32_t gap = 0; gap < 2; ++gap) {
        int32_t from = clockX + clockW + gap * (2 * w + g);
        int32_t lit = 0;
        for (int32_t y = 0; y < skin.images[RoleClockDigits].height; ++y) {
            for (int32_t x = from; x < from + w - clockW + g; ++x) {
                lit += Lightness(At(background, x, Layout(FieldClockY) + y)) > 50;
            }
        }
        EXPECT_GE(lit, 4) << "no separator between the clock's groups " << gap << " and " << gap + 1;
    }
}

// Each skin's digits are read on its smallest target screen, where the page shows it smallest: the
// landscape skin on a 640 x 360 phone on its side (the 480 rows in the 320 CSS px left below the menu
// bar: 2/3 of a CSS px per 1x skin pixel), the portrait one on a 360 x 640 phone (its 416 columns in
// 360 CSS px: 0.865). A glyph there must be at least 18 CSS px tall, so at 1x its ink spans at least
// 27 and 21 skin pixels (18 / 0.667 and 18 / 0.865, rounded up), and k times that at kx, where the
// page shows the skin k times as small. Its ink is where it is light (red + green + blue above 3 x
// 128, as the browser case on phones reads it), well clear of the dark display and its faint glow.
constexpr int32_t LandscapeGlyphRows = 27;
constexpr int32_t PortraitGlyphRows = 21;

struct GlyphRows {
    int32_t top;
    int32_t bottom;  // -1: no ink at all
    int32_t left;
    int32_t right;
};

GlyphRows LightInk(const SkinImage& sheet, int32_t digit)
{
    const int32_t cellW = sheet.width / 10;
    GlyphRows ink = {sheet.height, -1, cellW, -1};
    for (int32_t y = 0; y < sheet.height; ++y) {
        for (int32_t x = 0; x < cellW; ++x) {
            Pixel p = At(sheet, digit * cellW + x, y);
            if (p.r + p.g + p.b > 3 * 128) {
                ink = {std::min(ink.top, y), std::max(ink.bottom, y), std::min(ink.left, x), std::max(ink.right, x)};
            }
        }
    }
    return ink;
}

TEST_P(DefaultSkin, DigitGlyphsAreTallEnoughOnTheSmallestScreenAndWholeInTheirCells)
{
    const int32_t least = (GetParam().shape == SkinPortrait ? PortraitGlyphRows : LandscapeGlyphRows) * Scale();
    for (int32_t role : {RoleScoreDigits, RoleClockDigits}) {
        const SkinImage& sheet = Parsed().images[role];
        const int32_t cellW = sheet.width / 10;
        for (int32_t digit = 0; digit < 10; ++digit) {
            GlyphRows ink = LightInk(sheet, digit);
            SCOPED_TRACE(std::string(SkinRoleNames[role]) + " digit " + std::to_string(digit));
            EXPECT_GE(ink.bottom - ink.top + 1, least) << "rows " << ink.top << " to " << ink.bottom;
            // Nothing cut off: a margin of the display's own colour all round the glyph.
            EXPECT_GT(ink.top, Scale());
            EXPECT_LT(ink.bottom, sheet.height - 1 - Scale());
            EXPECT_GT(ink.left, Scale());
            EXPECT_LT(ink.right, cellW - 1 - Scale());
        }
    }
}

// The tests that compare orvanta-2x.skn and orvanta-3x.skn with orvanta.skn, and the portrait ones
// with orvanta-portrait.skn.
class LargeDefaultSkin : public testing::TestWithParam<SkinSize> {
protected:
    int32_t Scale() const { return GetParam().scale; }
    const ParsedSkin& Small() const { return Skin({GetParam().shape, 1}); }
    const ParsedSkin& Large() const { return Skin(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Sizes, LargeDefaultSkin, testing::ValuesIn(LargeSizes), SizeName);

// The game places everything by the layout numbers and the sheets' sizes, so these must be
// exactly k times the small skin's for the larger skin to play like it.
TEST_P(LargeDefaultSkin, LayoutAndPictureSizesAreKTimesTheSmallSkins)
{
    for (int32_t field = 0; field < SkinLayoutFieldCount; ++field) {
        EXPECT_EQ(Large().layout[field], Scale() * Small().layout[field]) << "layout field " << field;
    }
    for (int32_t role = 0; role < SkinRecordCount; ++role) {
        EXPECT_EQ(Large().images[role].width, Scale() * Small().images[role].width) << SkinRoleNames[role];
        EXPECT_EQ(Large().images[role].height, Scale() * Small().images[role].height) << SkinRoleNames[role];
    }
}

// A region of a picture in the small skin's pixels.
struct Region {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};

// How far `large`, averaged over each k x k block, is from `small` within `region`: the mean
// distance per small pixel.
double AveragedDistance(const SkinImage& large, const SkinImage& small, Region region, int32_t k)
{
    double sum = 0;
    for (int32_t y = region.y; y < region.y + region.height; ++y) {
        for (int32_t x = region.x; x < region.x + region.width; ++x) {
            int32_t b = 0;
            int32_t g = 0;
            int32_t r = 0;
            for (int32_t dy = 0; dy < k; ++dy) {
                for (int32_t dx = 0; dx < k; ++dx) {
                    Pixel p = At(large, x * k + dx, y * k + dy);
                    b += p.b;
                    g += p.g;
                    r += p.r;
                }
            }
            Pixel s = At(small, x, y);
            double blocks = k * k;
            sum += std::fabs(b / blocks - s.b) + std::fabs(g / blocks - s.g) + std::fabs(r / blocks - s.r);
        }
    }
    return sum / (region.width * region.height);
}

// Drawn at k times the size, every part of a picture seen from k times as far is the small
// picture again: a line, glyph, gradient or ball left at its small size or place, or the small
// picture enlarged with smoothing, shows up in the 8 x 8 patch it falls in. (Measured when this
// was written: at most about 8 for the drawing, above 30 for a smoothed cell or a shift of half a
// small pixel.)
TEST_P(LargeDefaultSkin, ShowsTheSmallSkinsDrawingWithEveryLengthScaled)
{
    constexpr int32_t Patch = 8;
    constexpr double MostDistance = 12;
    for (int32_t role = 0; role < SkinRecordCount; ++role) {
        const SkinImage& small = Small().images[role];
        for (int32_t y = 0; y < small.height; y += Patch) {
            for (int32_t x = 0; x < small.width; x += Patch) {
                Region patch = {x, y, std::min(Patch, small.width - x), std::min(Patch, small.height - y)};
                double distance = AveragedDistance(Large().images[role], small, patch, Scale());
                ASSERT_LE(distance, MostDistance)
                    << SkinRoleNames[role] << " patch at (" << x << ", " << y << ") in small pixels";
            }
        }
    }
}

// The share of k x k blocks of `region` that are not all one colour: none when the small
// pixels were only repeated.
double SharpBlocks(const SkinImage& large, Region region, int32_t k)
{
    int32_t sharp = 0;
    for (int32_t y = region.y; y < region.y + region.height; ++y) {
        for (int32_t x = region.x; x < region.x + region.width; ++x) {
            Pixel corner = At(large, x * k, y * k);
            int32_t mixed = 0;
            for (int32_t dy = 0; dy < k; ++dy) {
                for (int32_t dx = 0; dx < k; ++dx) {
                    mixed |= Distance(At(large, x * k + dx, y * k + dy), corner) != 0;
                }
            }
            sharp += mixed;
        }
    }
    return static_cast<double>(sharp) / (region.width * region.height);
}

// A larger skin made by repeating the small pixels would pass the test above; drawn at its size,
// the edges, highlights and glyphs fall between the small pixels, so most blocks are mixed in
// the board cell, in every sprite and in every picture.
TEST_P(LargeDefaultSkin, IsDrawnAtItsSizeNotEnlargedFromTheSmallPixels)
{
    constexpr double FewestSharp = 0.5;
    const int32_t tile = Small().layout[FieldTileSize];
    Region cell = {Small().layout[FieldBoardX], Small().layout[FieldBoardY], tile, tile};
    EXPECT_GE(SharpBlocks(Large().images[RoleBackground], cell, Scale()), FewestSharp) << "the board cell";
    for (int32_t color = 0; color < ColorCount; ++color) {
        for (int32_t frame = 0; frame < BallSheetFrames; ++frame) {
            Region sprite = {frame * tile, color * tile, tile, tile};
            EXPECT_GE(SharpBlocks(Large().images[RoleBalls], sprite, Scale()), FewestSharp)
                << "colour " << color << " frame " << frame;
        }
    }
    for (int32_t role = 0; role < SkinRecordCount; ++role) {
        Region whole = {0, 0, Small().images[role].width, Small().images[role].height};
        EXPECT_GE(SharpBlocks(Large().images[role], whole, Scale()), FewestSharp) << SkinRoleNames[role];
    }
}

// The portrait skin is the landscape one in another arrangement: the same ball sheet and next colours
// pixel for pixel, the same board cell, and the board across almost its whole width (the phone's
// width goes to the cells).
TEST(PortraitDefaultSkin, IsTheLandscapeSkinsLookWithTheBoardAcrossTheWidth)
{
    for (int32_t scale = 1; scale <= SkinArtMaxScale; ++scale) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        const ParsedSkin& landscape = Skin({SkinLandscape, scale});
        const ParsedSkin& portrait = Skin({SkinPortrait, scale});
        for (int32_t role : {RoleBalls, RoleNextColors}) {
            EXPECT_EQ(portrait.images[role].width, landscape.images[role].width) << SkinRoleNames[role];
            EXPECT_EQ(portrait.images[role].height, landscape.images[role].height) << SkinRoleNames[role];
            EXPECT_TRUE(portrait.images[role].pixels == landscape.images[role].pixels) << SkinRoleNames[role];
        }
        const int32_t tile = portrait.layout[FieldTileSize];
        EXPECT_EQ(tile, landscape.layout[FieldTileSize]);
        EXPECT_EQ(portrait.layout[FieldCellPitch], landscape.layout[FieldCellPitch]);
        for (int32_t y = 0; y < tile; ++y) {
            for (int32_t x = 0; x < tile; ++x) {
                ASSERT_EQ(Distance(At(portrait.images[RoleBackground], portrait.layout[FieldBoardX] + x,
                                      portrait.layout[FieldBoardY] + y),
                                   At(landscape.images[RoleBackground], landscape.layout[FieldBoardX] + x,
                                      landscape.layout[FieldBoardY] + y)),
                          0)
                    << "board cell pixel " << x << ", " << y;
            }
        }
        const SkinImage& background = portrait.images[RoleBackground];
        const int32_t span = (BoardSize - 1) * portrait.layout[FieldCellPitch] + tile;
        EXPECT_LT(background.width, background.height);
        EXPECT_GE(span * 100, background.width * 94) << "the board spans " << span << " of " << background.width;
        // The displays stand above the board, none over it.
        for (int32_t field : {FieldScoreY, FieldBestScoreY, FieldClockY, FieldGameTypeY, FieldPreviewY0}) {
            EXPECT_LT(portrait.layout[field], portrait.layout[FieldBoardY]) << "layout field " << field;
        }
    }
}

}  // namespace

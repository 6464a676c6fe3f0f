// skin_measure_tests.cpp: the measure's colour formulas against published values, and what it reads from ball pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tools/skintool/colour_vision.h"
#include "tools/skintool/skin_measure.h"

namespace {

// Sharma, Wu and Dalal (2005), Table 1: the 34 pairs that exercise every branch of CIEDE2000
// (the hue wrap at 0/360, the mean hue's branches, neutral and near-neutral colours).
struct Pair {
    // Both colours are CIELAB values in the order l, a, b. The loop below measures from `first` to
    // `second` and back, so either may be the reference colour.
    Lab first;
    Lab second;
    // Given to four decimals, which is why the test allows 5e-5: half a unit in the last place.
    double difference;
};

// Neighbouring rows sit on either side of a branch. Between rows 10 and 11 only the second b
// moves, from 0.0010 to 0.0011, yet the result jumps from 7.1792 to 7.2195, because the two hues
// pass the point where they are exactly opposite. Rounding these inputs would lose that.
const Pair SharmaPairs[] = {
    {{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
    {{50.0000, 3.1571, -77.2803}, {50.0000, 0.0000, -82.7485}, 2.8615},
    {{50.0000, 2.8361, -74.0200}, {50.0000, 0.0000, -82.7485}, 3.4412},
    {{50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -1.1848, -84.8006}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -0.9009, -85.5211}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
    {{50.0000, -1.0000, 2.0000}, {50.0000, 0.0000, 0.0000}, 2.3669},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0010}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0012}, 7.2195},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0010, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0011, -2.4900}, 4.7461},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 0.0000, -2.5000}, 4.3065},
    {{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
    {{50.0000, 2.5000, 0.0000}, {61.0000, -5.0000, 29.0000}, 22.8977},
    {{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
    {{50.0000, 2.5000, 0.0000}, {58.0000, 24.0000, 15.0000}, 19.4535},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.1736, 0.5854}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2972, 0.0000}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 1.8634, 0.5757}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2592, 0.3350}, 1.0000},
    {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
    {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
    {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
    {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
    {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
    {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
    {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
    {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
    {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
};

TEST(ColourFormulas, Ciede2000GivesSharmasTestValuesEitherWayRound)
{
    // Counted from 1 so that a failure names the row as the table numbers it.
    int32_t row = 1;
    for (const Pair& p : SharmaPairs) {
        EXPECT_NEAR(Ciede2000(p.first, p.second), p.difference, 5e-5) << "pair " << row;
        // The difference must not depend on the order of its arguments: callers compare unordered
        // pairs of balls, and a sign slip in the hue difference can show up in one direction only.
        EXPECT_NEAR(Ciede2000(p.second, p.first), p.difference, 5e-5) << "pair " << row << " reversed";
        ++row;
    }
}

// Takes sRGB channels from 0 to 255 and undoes the display encoding, since both the Lab conversion
// and the vision simulation work on linear light.
LinearRgb Light(int32_t r, int32_t g, int32_t b) { return {SrgbToLinear(r), SrgbToLinear(g), SrgbToLinear(b)}; }

// sRGB's primaries in CIELAB under D65, as every sRGB reference lists them.
TEST(ColourFormulas, SrgbColoursGiveTheirPublishedLab)
{
    struct Case {
        LinearRgb colour;
        Lab lab;
    };
    const Case cases[] = {
        {Light(255, 255, 255), {100, 0, 0}},
        {Light(255, 0, 0), {53.2408, 80.0925, 67.2032}},
        {Light(0, 255, 0), {87.7347, -86.1827, 83.1793}},
        {Light(0, 0, 255), {32.2970, 79.1875, -107.8602}},
        {Light(0, 0, 0), {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Lab lab = LinearRgbToLab(c.colour);
        EXPECT_NEAR(lab.l, c.lab.l, 0.01);
        EXPECT_NEAR(lab.a, c.lab.a, 0.01);
        EXPECT_NEAR(lab.b, c.lab.b, 0.01);
    }
}

// Machado, Oliveira and Fernandes (2009) at severity 1.0: a primary is seen as its column of
// the published matrix, clipped to the display and encoded as sRGB (pure red looks a dark olive
// to a protanope). Normal vision leaves a colour as it is.
TEST(ColourFormulas, SimulatedDichromatsSeeThePrimariesAsTheMatricesSay)
{
    // The expected r, g and b are on the 0 to 255 scale but keep their fractions, so the check is
    // finer than whole pixel values.
    struct Case {
        int32_t vision;
        LinearRgb colour;
        double r;
        double g;
        double b;
    };
    // For the first case, red keeps about 0.1523 of its linear light in the red channel; encoded
    // that is about 0.4266, and times 255 gives 108.79. The expected zeros in the protanope and
    // tritanope rows are channels the matrix takes below zero, which clipping brings back to 0.
    const Case cases[] = {
        {VisionProtanopia, Light(255, 0, 0), 108.79, 95.03, 0},
        {VisionDeuteranopia, Light(0, 255, 0), 238.69, 214.01, 58.44},
        {VisionTritanopia, Light(0, 0, 255), 0, 107.20, 149.76},
        {VisionNormal, Light(12, 200, 99), 12, 200, 99},
    };
    for (const Case& c : cases) {
        LinearRgb seen = SimulateVision(c.colour, c.vision);
        SCOPED_TRACE(VisionNames[c.vision]);
        // The two conversions use different scales: SrgbToLinear is given 0 to 255, while
        // LinearToSrgb gives 0 to 1, hence the factor of 255 here.
        EXPECT_NEAR(255 * LinearToSrgb(seen.r), c.r, 0.01);
        EXPECT_NEAR(255 * LinearToSrgb(seen.g), c.g, 0.01);
        EXPECT_NEAR(255 * LinearToSrgb(seen.b), c.b, 0.01);
    }
}

// A skin of flat balls drawn here: each a disc of one colour on a grey cell, with a square
// emblem or two bars in a tone far from it, on every frame where the ball is whole.
constexpr int32_t Tile = 40;
// A ball is 32 pixels across in a tile of 40, so it covers pixels 4 to 35 and leaves 4 pixels of
// empty cell on each side.
constexpr int32_t Radius = 16;
// One value serves all three channels of both the background and the sheets, so a sheet pixel
// outside a ball equals the empty cell exactly.
constexpr int32_t Grey = 200;

// Wider than a byte so that tones can be worked out by plain arithmetic; Put narrows them, so
// values must already lie within 0 to 255.
struct Rgb8 {
    int32_t r;
    int32_t g;
    int32_t b;
};

enum FixtureEmblem { FixtureSquare, FixtureBars, FixtureNone };

SkinImage Blank(int32_t width, int32_t height)
{
    SkinImage image = {1, width, height, SkinRowStride(width), {}};
    // Fills by stride rather than by width, so whatever a row holds beyond its pixels is set as
    // well.
    image.pixels.assign(static_cast<size_t>(image.stride) * height, Grey);
    return image;
}

// Writes one pixel with y counted from the top. There is no bounds check, so callers must stay
// inside the image.
void Put(SkinImage* image, int32_t x, int32_t y, Rgb8 c)
{
    // Rows are stored bottom first: in a picture 64 high, y = 0 is stored row 63. The three bytes
    // of a pixel are blue, green, red.
    uint8_t* p = image->pixels.data() + static_cast<size_t>(image->height - 1 - y) * image->stride + x * 3;
    p[0] = static_cast<uint8_t>(c.b);
    p[1] = static_cast<uint8_t>(c.g);
    p[2] = static_cast<uint8_t>(c.r);
}

// The emblem covers 14 of the ball's 32 pixels across, and lies within the inner part of the ball
// where the measure looks for it.
bool OnEmblem(FixtureEmblem emblem, int32_t dx, int32_t dy)
{
    // The half-open range -7 to 6 gives 14 pixels each way, 196 in all, centred on the ball like
    // the disc itself.
    if (emblem == FixtureSquare) {
        return dx >= -7 && dx < 7 && dy >= -7 && dy < 7;
    }
    // Rows -7 to -3 and 2 to 6 make two bars of 5 rows, 140 pixels in all, with 4 rows of body
    // showing between them. The outer bounds match the square's, so both emblems have the same
    // span.
    if (emblem == FixtureBars) {
        return dx >= -7 && dx < 7 && ((dy >= -7 && dy < -2) || (dy >= 2 && dy < 7));
    }
    return false;
}

// `color` picks the row of the sheet and `frame` the column. Only pixels of the disc are written,
// and the disc is the same each time, so drawing again at the same place fully replaces the
// earlier ball and its emblem.
void DrawFlatBall(SkinImage* sheet, int32_t color, int32_t frame, Rgb8 body, Rgb8 tone, FixtureEmblem emblem)
{
    for (int32_t dy = -Radius; dy < Radius; ++dy) {
        for (int32_t dx = -Radius; dx < Radius; ++dx) {
            // Measured at pixel centres, which keeps the disc symmetric about the tile's middle.
            // At dx = -16, dy = 0 the sum is 240.25 + 0.25 = 240.5, within 256, so the ball
            // reaches its full 32 pixels; at dy = 5 it is 270.5 and the pixel stays grey.
            if ((dx + 0.5) * (dx + 0.5) + (dy + 0.5) * (dy + 0.5) <= Radius * Radius) {
                Put(sheet, frame * Tile + Tile / 2 + dx, color * Tile + Tile / 2 + dy,
                    OnEmblem(emblem, dx, dy) ? tone : body);
            }
        }
    }
}

struct FlatBall {
    Rgb8 body;
    FixtureEmblem emblem;
};

// Builds just the parts the measure tests need: the background, the ball sheet and the next-ball
// display. Every other layout field stays 0 and every other picture stays empty.
ParsedSkin FlatSkin(const FlatBall (&balls)[ColorCount])
{
    ParsedSkin skin = {};
    skin.layout[FieldTileSize] = Tile;
    // The 40-pixel cell at (4, 4) ends at pixel 43, inside the 64 x 64 background.
    skin.layout[FieldBoardX] = 4;
    skin.layout[FieldBoardY] = 4;
    skin.images[RoleBackground] = Blank(64, 64);
    skin.images[RoleBalls] = Blank(BallSheetFrames * Tile, ColorCount * Tile);
    skin.images[RoleNextColors] = Blank(ColorCount * Tile, Tile);
    for (int32_t c = 0; c < ColorCount; ++c) {
        // Whole-number division: a body of 255, 120, 120 gives an emblem of 63, 30, 30.
        Rgb8 tone = {balls[c].body.r / 4, balls[c].body.g / 4, balls[c].body.b / 4};
        // The display is a single row of cells, so the ball's number goes in as the column and the
        // row is 0.
        DrawFlatBall(&skin.images[RoleNextColors], 0, c, balls[c].body, tone, balls[c].emblem);
        DrawFlatBall(&skin.images[RoleBalls], c, 0, balls[c].body, tone, balls[c].emblem);
        // Frames that are neither 0 nor listed here stay plain grey, so they show no ball at all.
        for (int32_t frame : WholeFrames) {
            DrawFlatBall(&skin.images[RoleBalls], c, frame, balls[c].body, tone, balls[c].emblem);
        }
    }
    return skin;
}

// Seven light colours far apart (the emblems are a quarter of their tone, so at least 25 darker).
const FlatBall ApartBalls[ColorCount] = {
    {{255, 120, 120}, FixtureSquare}, {{120, 230, 120}, FixtureBars},  {{150, 150, 255}, FixtureSquare},
    {{250, 240, 90}, FixtureBars},    {{90, 240, 250}, FixtureSquare}, {{250, 130, 250}, FixtureBars},
    {{255, 190, 60}, FixtureSquare},
};

// Looks for a part of a message, so a test pins only the words it quotes. The fixture repeats its
// two emblems among seven balls, so the list holds overlap problems too and cannot be expected to
// be empty.
bool Mentions(const SkinMeasure& m, const std::string& text)
{
    for (const std::string& problem : m.problems) {
        if (problem.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(SkinMeasure, ReadsEachBallsColourAndEmblemFromItsPicture)
{
    SkinMeasure m;
    MeasureSkin(FlatSkin(ApartBalls), &m);
    // Stops here if nothing was measured, since the readings below would then mean nothing.
    ASSERT_TRUE(m.measured);
    for (int32_t c = 0; c < ColorCount; ++c) {
        SCOPED_TRACE("ball " + std::to_string(c + 1));
        const BallReading& ball = m.balls[c];
        ASSERT_TRUE(ball.found);
        // The disc covers pixels 4 to 35, whose middle is 19.5 counted by pixel index or 20
        // counted by pixel edge; half a pixel of tolerance accepts either.
        EXPECT_NEAR(ball.centreX, Tile / 2, 0.5);
        EXPECT_NEAR(ball.centreY, Tile / 2, 0.5);
        EXPECT_NEAR(ball.radius, Radius, 0.5);
        LinearRgb drawn = Light(ApartBalls[c].body.r, ApartBalls[c].body.g, ApartBalls[c].body.b);
        // The body is one flat colour, so the reading must match almost exactly; any emblem or
        // background pixel mixed into it would break this.
        EXPECT_NEAR(ball.body.r, drawn.r, 1e-9);
        EXPECT_NEAR(ball.body.g, drawn.g, 1e-9);
        EXPECT_NEAR(ball.body.b, drawn.b, 1e-9);
        EXPECT_EQ(ball.emblemPixels, ApartBalls[c].emblem == FixtureSquare ? 14 * 14 : 2 * 14 * 5);
        // The emblem's 14 pixels as a share of the ball's 32, or 0.4375, the same for the square
        // and the bars.
        EXPECT_NEAR(ball.emblemSpan, 14.0 / 32, 1e-9);
        EXPECT_NEAR(m.nextDifference[c], 0, 1e-9) << "the next-ball display shows the same ball";
    }
    // Balls 1, 3, 5 and 7 wear the same square, so their emblems coincide completely. Messages
    // count balls from 1, while the arrays count from 0.
    EXPECT_NEAR(m.largestOverlap, 1.0, 1e-9) << "two squares";
    EXPECT_TRUE(Mentions(m, "the emblems of balls 1 and 3 overlap by 1.00"));
    // The closest pair in each view is the closest of the colours as drawn.
    for (int32_t v = 0; v < VisionCount; ++v) {
        double closest = 1e9;
        for (int32_t a = 0; a < ColorCount; ++a) {
            // Starting at a + 1 takes each pair once and never compares a ball with itself, which
            // would give 0.
            for (int32_t b = a + 1; b < ColorCount; ++b) {
                LinearRgb x = Light(ApartBalls[a].body.r, ApartBalls[a].body.g, ApartBalls[a].body.b);
                LinearRgb y = Light(ApartBalls[b].body.r, ApartBalls[b].body.g, ApartBalls[b].body.b);
                closest = std::min(
                    closest, Ciede2000(LinearRgbToLab(SimulateVision(x, v)), LinearRgbToLab(SimulateVision(y, v))));
            }
        }
        EXPECT_NEAR(m.closest[v].difference, closest, 1e-9) << VisionNames[v];
    }
}

TEST(SkinMeasure, TwoBallsOfOneColourFailInEveryView)
{
    FlatBall balls[ColorCount];
    std::copy(std::begin(ApartBalls), std::end(ApartBalls), balls);
    // Only the body is copied: ball 5 keeps its square and ball 2 its bars, so a differing emblem
    // must not hide the equal colours.
    balls[4].body = balls[1].body;
    SkinMeasure m;
    MeasureSkin(FlatSkin(balls), &m);
    for (int32_t v = 0; v < VisionCount; ++v) {
        // `first` and `second` are indices from 0 with the lower one first; the message checked
        // below calls the same balls 2 and 5.
        EXPECT_EQ(m.closest[v].first, 1) << VisionNames[v];
        EXPECT_EQ(m.closest[v].second, 4) << VisionNames[v];
        EXPECT_NEAR(m.closest[v].difference, 0, 1e-9) << VisionNames[v];
        EXPECT_TRUE(Mentions(m, std::string(VisionNames[v]) + ": balls 2 and 5 differ by 0.0"));
    }
}

TEST(SkinMeasure, EmblemFaultsAreNamed)
{
    FlatBall balls[ColorCount];
    std::copy(std::begin(ApartBalls), std::end(ApartBalls), balls);
    balls[6].emblem = FixtureNone;
    ParsedSkin skin = FlatSkin(balls);
    // Ball 2 loses its emblem on two jump frames; ball 4's emblem is only 5 darker than its body.
    DrawFlatBall(&skin.images[RoleBalls], 1, 3, balls[1].body, balls[1].body, FixtureBars);
    // Passing the body colour as the tone paints the emblem out. Frame 0 keeps its emblem, so the
    // ball is still read as having one, and the fault is reported by frame.
    DrawFlatBall(&skin.images[RoleBalls], 1, 5, balls[1].body, balls[1].body, FixtureBars);
    Rgb8 faint = {balls[3].body.r - 12, balls[3].body.g - 12, balls[3].body.b - 12};
    // Every frame is redrawn, frame 0 included, so no full-strength emblem is left for the measure
    // to find. The body 250, 240, 90 gets a tone of 238, 228, 78.
    for (int32_t frame = 0; frame < BallSheetFrames; ++frame) {
        DrawFlatBall(&skin.images[RoleBalls], 3, frame, balls[3].body, faint, FixtureBars);
    }
    SkinMeasure m;
    MeasureSkin(skin, &m);
    EXPECT_TRUE(Mentions(m, "ball 7: no emblem found"));
    EXPECT_TRUE(Mentions(m, "ball 2: no emblem on frames 3, 5, where the ball is whole"));
    EXPECT_TRUE(Mentions(m, "ball 4: no emblem found")) << "a faint emblem is none to the eye";
}

TEST(SkinMeasure, TheNextBallDisplayMustShowEachBallsColourAndEmblem)
{
    ParsedSkin skin = FlatSkin(ApartBalls);
    Rgb8 dark = {0, 0, 0};
    // Cell 2 gets ball 5's body colour but still has an emblem, while cell 7 below keeps its
    // colour and has none, so each cell breaks one rule.
    DrawFlatBall(&skin.images[RoleNextColors], 0, 1, ApartBalls[4].body, dark, FixtureSquare);
    DrawFlatBall(&skin.images[RoleNextColors], 0, 6, ApartBalls[6].body, dark, FixtureNone);
    SkinMeasure m;
    MeasureSkin(skin, &m);
    EXPECT_TRUE(Mentions(m, "next-ball display: cell 2 shows a colour nearer ball 5 (0.0) than its own"));
    EXPECT_TRUE(Mentions(m, "next-ball display: cell 7 shows no emblem"));
    int32_t display = 0;
    for (const std::string& problem : m.problems) {
        // rfind from position 0 matches only at the start of the message, so this counts the
        // display's problems and leaves out those about emblem overlap.
        display += problem.rfind("next-ball display", 0) == 0;
    }
    EXPECT_EQ(display, 2) << "the other cells show their balls";

    skin.images[RoleNextColors] = SkinImage{};
    // `m` still holds the earlier result, so -1 also shows that a second call replaces the old
    // reading of ball 1 instead of keeping it.
    MeasureSkin(skin, &m);
    EXPECT_EQ(m.nextDifference[0], -1) << "a skin without the display has nothing there to read";
}

TEST(SkinMeasure, ASkinWithoutBallsOrCellIsRefusedNotRead)
{
    ParsedSkin skin = FlatSkin(ApartBalls);
    struct Case {
        const char* what;
        void (*spoil)(ParsedSkin*);
    };
    // Each case spoils one thing. A tile of 41 still fits the background, since 4 + 41 = 45, but
    // not the sheet, which is 40 pixels per frame; a board at x = 60 would need 100 columns of a
    // background that has 64.
    const Case cases[] = {
        {"no ball sheet", [](ParsedSkin* s) { s->images[RoleBalls] = SkinImage{}; }},
        {"no background", [](ParsedSkin* s) { s->images[RoleBackground] = SkinImage{}; }},
        {"tile of 0", [](ParsedSkin* s) { s->layout[FieldTileSize] = 0; }},
        {"sheet too narrow", [](ParsedSkin* s) { s->layout[FieldTileSize] = Tile + 1; }},
        {"board cell outside the background", [](ParsedSkin* s) { s->layout[FieldBoardX] = 60; }},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so one case's damage does not carry over into the next.
        ParsedSkin spoilt = skin;
        c.spoil(&spoilt);
        SkinMeasure m;
        MeasureSkin(spoilt, &m);
        EXPECT_FALSE(m.measured) << c.what;
        EXPECT_TRUE(Mentions(m, "cannot measure")) << c.what;
    }
    // An empty sheet holds no ball to read.
    ParsedSkin empty = skin;
    // The sheet keeps its proper size, so unlike the cases above it can be measured; it simply
    // matches the empty cell everywhere.
    empty.images[RoleBalls] = Blank(BallSheetFrames * Tile, ColorCount * Tile);
    SkinMeasure m;
    MeasureSkin(empty, &m);
    EXPECT_TRUE(Mentions(m, "ball 1: frame 0 shows no ball on the empty cell"));
    // The name passed in leads the report. The count equals the number of balls, so a further
    // complaint about any ball that is not there would fail this.
    EXPECT_NE(FormatMeasure(m, "empty.skn").find("empty.skn: 7 goals missed"), std::string::npos);
}

}  // namespace

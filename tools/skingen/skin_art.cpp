// skin_art.cpp: drawing the default skin with cairo: background, ball sheet, digits, next colours, game types.
//
// Every length below is in the units of the design's 1x skin (640 x 480 for the landscape one). A larger skin is the same drawing on
// pictures `scale` times as wide and high, each given that device scale, so cairo lays out every
// path, line, gradient and glyph at the larger size rather than enlarging the small pictures.
#include "tools/skingen/skin_art.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/game_state.h"
#include "presentation/status_displays.h"
#include "tools/skingen/portrait_design.h"
#include "tools/skingen/skin_design.h"

namespace {

// The landscape design, the 640 x 480 skin: the board at the right, a column of panels at its left.
constexpr int32_t BackgroundWidth = 640;
constexpr int32_t BackgroundHeight = 480;

constexpr int32_t TileSize = SkinTileSize;
constexpr int32_t CellPitch = SkinCellPitch;
constexpr int32_t BoardSpan = SkinBoardSpan;
constexpr int32_t BoardX = 224;
constexpr int32_t BoardY = (BackgroundHeight - BoardSpan) / 2;
constexpr int32_t BoardFrame = 10;  // the raised frame around the board
constexpr int32_t BoardRim = 2;  // grid-coloured strip between the outer cells and the frame

// The left column of panels.
constexpr int32_t ColumnX = 14;
constexpr int32_t ColumnWidth = 188;
constexpr int32_t ColumnCentre = ColumnX + ColumnWidth / 2;
constexpr int32_t TitleBaseline = 50;
constexpr int32_t FirstPanelY = 72;
constexpr int32_t PanelSpacing = 5;
constexpr int32_t PanelLabelHeight = 26;  // from the panel's top to the top of its display
constexpr int32_t PanelFoot = 10;  // from the bottom of the display to the panel's bottom
constexpr int32_t WellMargin = 4;  // dark frame drawn around each display's cells

constexpr int32_t ScoreDigitWidth = 30;
constexpr int32_t ScoreDigitHeight = 40;
constexpr int32_t ScoreDigitGap = 3;
constexpr int32_t ScoreSpan = DigitPlaces * ScoreDigitWidth + (DigitPlaces - 1) * ScoreDigitGap;

constexpr int32_t ClockDigitWidth = 29;
constexpr int32_t ClockDigitHeight = 38;
constexpr int32_t ClockDigitGap = 1;
constexpr int32_t ClockGroupGap = 8;  // room for the ":" drawn in the background
constexpr int32_t ClockSpan = DigitPlaces * ClockDigitWidth + (DigitPlaces - 1) * ClockDigitGap + 2 * ClockGroupGap;

constexpr int32_t PreviewCell = SkinPreviewCell;
constexpr int32_t PreviewSpacing = 48;

constexpr int32_t GameTypeWidth = 160;
constexpr int32_t GameTypeHeight = 30;

// Panels from the top: score, best score, clock, next colours, game type.
constexpr int32_t ScorePanelY = FirstPanelY;
constexpr int32_t ScorePanelHeight = PanelLabelHeight + ScoreDigitHeight + PanelFoot;
constexpr int32_t BestPanelY = ScorePanelY + ScorePanelHeight + PanelSpacing;
constexpr int32_t ClockPanelY = BestPanelY + ScorePanelHeight + PanelSpacing;
constexpr int32_t ClockPanelHeight = PanelLabelHeight + ClockDigitHeight + PanelFoot;
constexpr int32_t NextPanelY = ClockPanelY + ClockPanelHeight + PanelSpacing;
constexpr int32_t NextPanelHeight = PanelLabelHeight + PreviewCell + PanelFoot;
constexpr int32_t GamePanelY = NextPanelY + NextPanelHeight + PanelSpacing;
constexpr int32_t GamePanelHeight = PanelLabelHeight + GameTypeHeight + PanelFoot;
static_assert(GamePanelY + GamePanelHeight <= BackgroundHeight - 8, "the panels must fit the background");

constexpr int32_t ScoreX = ColumnCentre - ScoreSpan / 2;
constexpr int32_t ScoreY = ScorePanelY + PanelLabelHeight;
constexpr int32_t BestScoreY = BestPanelY + PanelLabelHeight;
constexpr int32_t ClockX = ColumnCentre - ClockSpan / 2;
constexpr int32_t ClockY = ClockPanelY + PanelLabelHeight;
constexpr int32_t PreviewX0 = ColumnCentre - PreviewCell / 2 - PreviewSpacing;
constexpr int32_t PreviewY = NextPanelY + PanelLabelHeight;
constexpr int32_t GameTypeX = ColumnCentre - GameTypeWidth / 2;
constexpr int32_t GameTypeY = GamePanelY + PanelLabelHeight;

constexpr SkinDesign LandscapeDesign = {
    BackgroundWidth,
    BackgroundHeight,
    BoardX,
    BoardY,
    BoardFrame,
    BoardRim,
    12,  // frame radius
    ColumnCentre,
    TitleBaseline,
    36,
    15,
    4.5,
    9,  // panel radius
    12.5,
    18,
    13.5,
    14,
    {ColumnX, ScorePanelY, ColumnWidth, ScorePanelHeight},
    {ColumnX, BestPanelY, ColumnWidth, ScorePanelHeight},
    {ColumnX, ClockPanelY, ColumnWidth, ClockPanelHeight},
    {ColumnX, NextPanelY, ColumnWidth, NextPanelHeight},
    {ColumnX, GamePanelY, ColumnWidth, GamePanelHeight},
    ScoreDigitWidth,
    ScoreDigitHeight,
    ScoreDigitGap,
    40,
    ClockDigitWidth,
    ClockDigitHeight,
    ClockDigitGap,
    ClockGroupGap,
    39,
    ScoreX,
    ScoreY,
    BestScoreY,
    ScoreX,
    ClockX,
    ClockY,
    PreviewX0,
    PreviewY,
    PreviewSpacing,
    GameTypeWidth,
    GameTypeHeight,
    16,
    50,
    GameTypeX,
    GameTypeY,
};
static_assert(DesignFits(LandscapeDesign), "the landscape design's parts must fit its background and keep apart");

const SkinDesign& DesignOf(SkinShape shape) { return shape == SkinPortrait ? PortraitDesign : LandscapeDesign; }

// The two largest pictures at the largest scale must still fit a record's 24-bit size.
constexpr int64_t LargestBackground = std::max(static_cast<int64_t>(LandscapeDesign.width) * LandscapeDesign.height,
                                               static_cast<int64_t>(PortraitDesign.width) * PortraitDesign.height);
static_assert(LargestBackground * SkinBytesPerPixel * SkinArtMaxScale * SkinArtMaxScale + SkinRecordHeaderSize <=
                  SkinMaxRecordSize,
              "the background at the largest scale must fit a skin record");
static_assert(static_cast<int64_t>(BallSheetFrames) * ColorCount * TileSize * TileSize * SkinBytesPerPixel *
                          SkinArtMaxScale * SkinArtMaxScale +
                      SkinRecordHeaderSize <=
                  SkinMaxRecordSize,
              "the ball sheet at the largest scale must fit a skin record");

// A resting ball: its radius, the centre's x and the floor it stands on, in sprite pixels.
constexpr double BallRadius = 15.5;
constexpr double BallCentreX = TileSize / 2.0;
constexpr double FloorY = 38.0;

constexpr const char* SansFont = "DejaVu Sans";
constexpr const char* SerifFont = "DejaVu Serif";

struct Rgb {
    double r;
    double g;
    double b;
};

Rgb Hex(uint32_t value)
{
    return {((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0};
}

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Rgb Lighter(Rgb c, double t) { return Mix(c, {1, 1, 1}, t); }
Rgb Darker(Rgb c, double t) { return Mix(c, {0, 0, 0}, t); }

void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void AddStop(cairo_pattern_t* pattern, double offset, Rgb c, double alpha = 1.0)
{
    cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, alpha);
}

// The palette of the frame, panels and displays.
const Rgb BackdropTop = Hex(0x223047);
const Rgb BackdropBottom = Hex(0x0f1620);
const Rgb BackdropGlow = Hex(0x35506f);
const Rgb PanelTop = Hex(0x2d3e55);
const Rgb PanelBottom = Hex(0x1c2736);
const Rgb PanelEdge = Hex(0x5b7597);
const Rgb LabelGold = Hex(0xe9c76b);
const Rgb WellEdge = Hex(0x070b10);
const Rgb WellTop = Hex(0x0b121b);
const Rgb WellBottom = Hex(0x172231);
const Rgb ScoreInkTop = Hex(0xffe9a6);
const Rgb ScoreInkBottom = Hex(0xf2a42c);
const Rgb ClockInkTop = Hex(0xdaf5ff);
const Rgb ClockInkBottom = Hex(0x62bde8);
const Rgb TypeInk = Hex(0xf0ead8);
const Rgb FrameLight = Hex(0x6f86a6);
const Rgb FrameDark = Hex(0x233046);
const Rgb GridColor = Hex(0x3a4a5f);
const Rgb CellTop = Hex(0xd6dee8);
const Rgb CellBottom = Hex(0xb8c4d1);
const Rgb TitleTop = Hex(0xfff0b8);
const Rgb TitleBottom = Hex(0xd89a2b);

// The seven ball colours are chosen to stay apart for every eye: the smallest CIEDE2000 difference
// between two balls (measured by `orvanta_skintool measure` on the mean colour of each body) is kept
// above 20 in normal vision and above 15 as protanopes, deuteranopes and tritanopes see them, so the
// colours step apart in lightness as well as in hue (the body's L* in brackets). Each colour also
// wears an emblem of its own, a shape that overlaps no other by more than half, in a tone far
// lighter or darker than its ball, so no two balls depend on colour alone.
enum Emblem : int32_t {
    EmblemCrescent,
    EmblemRing,
    EmblemStar,
    EmblemTriangle,
    EmblemBars,
    EmblemSaltire,
    EmblemPlus,
};

struct BallStyle {
    uint32_t color;
    Emblem emblem;
    int32_t darkEmblem;  // 1: the emblem is a darker tone than the ball, 0: a lighter one
};

const BallStyle BallStyles[ColorCount] = {
    {0xaf0228, EmblemCrescent, 0},  // red (37)
    {0x83eeb5, EmblemRing, 1},  // green (80)
    {0x262bd3, EmblemStar, 0},  // blue (36)
    {0xf8fd17, EmblemTriangle, 1},  // yellow (88)
    {0x01948d, EmblemBars, 1},  // cyan (54)
    {0xee9ffe, EmblemSaltire, 1},  // magenta (71)
    {0xf1680d, EmblemPlus, 1},  // orange (58)
};

Rgb BallRgb(int32_t color) { return Hex(BallStyles[color].color); }

Rgb EmblemTone(int32_t color)
{
    Rgb c = BallRgb(color);
    return BallStyles[color].darkEmblem ? Darker(c, 0.7) : Lighter(c, 0.62);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    AddStop(p, 0, top);
    AddStop(p, 1, bottom);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A picture of width x height skin units, `scale` pixels to the unit.
cairo_surface_t* NewSurface(int32_t width, int32_t height, int32_t scale)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width * scale, height * scale);
    cairo_surface_set_device_scale(surface, scale, scale);
    return surface;
}

// The scale of the picture `cr` draws into, so that a part painted from a surface of its own
// lands pixel for pixel.
int32_t PictureScale(cairo_t* cr)
{
    double x = 1;
    double y = 1;
    cairo_surface_get_device_scale(cairo_get_target(cr), &x, &y);
    return static_cast<int32_t>(x);
}

void UseFont(cairo_t* cr, const char* family, double size)
{
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// A display's interior: a gradient that changes only downwards, so every cell of a sheet and
// the background under it carry the same pixels whatever their x. Painted from one surface so
// the rows are bit-identical wherever they are placed.
void PaintWellInterior(cairo_t* cr, int32_t x, int32_t y, int32_t w, int32_t h)
{
    cairo_surface_t* strip = NewSurface(w, h, PictureScale(cr));
    cairo_t* s = cairo_create(strip);
    cairo_rectangle(s, 0, 0, w, h);
    FillVertical(s, 0, h, WellTop, WellBottom);
    cairo_destroy(s);
    cairo_set_source_surface(cr, strip, x, y);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_surface_destroy(strip);
}

// The sunken frame around a display's cells, then its interior.
void DrawWell(cairo_t* cr, int32_t x, int32_t y, int32_t w, int32_t h)
{
    RoundedRect(cr, x - WellMargin, y - WellMargin, w + 2 * WellMargin, h + 2 * WellMargin, 5);
    SetColor(cr, WellEdge);
    cairo_fill(cr);
    // A lit lower edge makes it read as recessed into the panel.
    RoundedRect(cr, x - WellMargin + 0.5, y - WellMargin + 0.5, w + 2 * WellMargin - 1, h + 2 * WellMargin - 1, 4.5);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y - WellMargin, 0, y + h + WellMargin);
    AddStop(p, 0, {0, 0, 0}, 0.0);
    AddStop(p, 0.7, {1, 1, 1}, 0.0);
    AddStop(p, 1, {1, 1, 1}, 0.22);
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
    PaintWellInterior(cr, x, y, w, h);
}

// A bar of half-width `half` from (x0, y0) to (x1, y1), as a closed path.
void BarPath(cairo_t* cr, double x0, double y0, double x1, double y1, double half)
{
    double length = std::hypot(x1 - x0, y1 - y0);
    double nx = -(y1 - y0) / length * half;
    double ny = (x1 - x0) / length * half;
    cairo_move_to(cr, x0 + nx, y0 + ny);
    cairo_line_to(cr, x1 + nx, y1 + ny);
    cairo_line_to(cr, x1 - nx, y1 - ny);
    cairo_line_to(cr, x0 - nx, y0 - ny);
    cairo_close_path(cr);
}

// The emblems in units of the ball's radius, centred on the ball. Each spans about half the ball's
// diameter or more, so that it reads on a phone's small cells, and stays within 0.64 of the radius,
// clear of the highlight and the shaded rim; their shapes are picked to overlap little when laid
// one over another (a thin cross against a diagonal one, a ring and a triangle open in the middle,
// bars that pass between the arms of the crosses, a crescent off to one side).
void EmblemPath(cairo_t* cr, Emblem emblem)
{
    switch (emblem) {
    case EmblemCrescent: {
        // The outer circle less a circle shifted to the upper right, cut where the two meet.
        constexpr double outer = 0.52;
        constexpr double ix = 0.28;
        constexpr double iy = -0.1;
        constexpr double inner = 0.42;
        double d = std::hypot(ix, iy);
        double along = (d * d + outer * outer - inner * inner) / (2 * d);
        double across = std::sqrt(outer * outer - along * along);
        double ux = ix / d;
        double uy = iy / d;
        double p1x = along * ux - across * uy;
        double p1y = along * uy + across * ux;
        double p2x = along * ux + across * uy;
        double p2y = along * uy - across * ux;
        cairo_arc(cr, 0, 0, outer, std::atan2(p1y, p1x), std::atan2(p2y, p2x) + 2 * M_PI);
        cairo_arc_negative(cr, ix, iy, inner, std::atan2(p2y - iy, p2x - ix), std::atan2(p1y - iy, p1x - ix));
        cairo_close_path(cr);
        break;
    }
    case EmblemRing:
        cairo_arc(cr, 0, 0, 0.58, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, 0, 0, 0.38, 2 * M_PI, 0);
        break;
    case EmblemStar:
        for (int32_t i = 0; i < 10; ++i) {
            double a = -M_PI / 2 + i * M_PI / 5;
            double r = (i % 2 == 0) ? 0.62 : 0.2;
            if (i == 0) {
                cairo_move_to(cr, r * std::cos(a), r * std::sin(a) + 0.04);
            } else {
                cairo_line_to(cr, r * std::cos(a), r * std::sin(a) + 0.04);
            }
        }
        cairo_close_path(cr);
        break;
    case EmblemTriangle: {
        // Pointing down, and open in the middle, where the crosses and the star meet: the inner
        // outline runs the other way round.
        constexpr double outer = 0.64;
        constexpr double inner = 0.34;
        constexpr double halfWidth = 0.866;  // half the side of a triangle of circumradius 1
        cairo_move_to(cr, 0, outer);
        cairo_line_to(cr, outer * halfWidth, -outer / 2);
        cairo_line_to(cr, -outer * halfWidth, -outer / 2);
        cairo_close_path(cr);
        cairo_move_to(cr, 0, inner);
        cairo_line_to(cr, -inner * halfWidth, -inner / 2);
        cairo_line_to(cr, inner * halfWidth, -inner / 2);
        cairo_close_path(cr);
        break;
    }
    case EmblemBars:
        cairo_rectangle(cr, -0.48, -0.36, 0.96, 0.22);
        cairo_rectangle(cr, -0.48, 0.14, 0.96, 0.22);
        break;
    case EmblemSaltire: {
        constexpr double arm = 0.42;
        BarPath(cr, -arm, -arm, arm, arm, 0.11);
        BarPath(cr, -arm, arm, arm, -arm, 0.11);
        break;
    }
    case EmblemPlus:
        BarPath(cr, 0, -0.6, 0, 0.6, 0.11);
        BarPath(cr, -0.6, 0, 0.6, 0, 0.11);
        break;
    }
}

// The soft shadow a ball casts on the cell floor; `strength` 1 under a resting ball.
void DrawShadow(cairo_t* cr, double cx, double floorY, double rx, double strength)
{
    cairo_save(cr);
    cairo_translate(cr, cx, floorY - 0.5);
    cairo_scale(cr, rx * 1.05, std::min(rx, BallRadius) * 0.22);  // a squashed ball's shadow widens only
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    AddStop(p, 0, {0.05, 0.08, 0.14}, 0.55 * strength);
    AddStop(p, 0.6, {0.05, 0.08, 0.14}, 0.25 * strength);
    AddStop(p, 1, {0.05, 0.08, 0.14}, 0.0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

struct BallLook {
    int32_t emblem;  // 1: draw the colour's emblem
    double flash;  // 0..1: white heat laid over the ball
    double alpha;  // 0..1: the whole ball's opacity
};

// A glossy ball of `color` with radii rx, ry centred on (cx, cy).
void DrawGlossyBall(cairo_t* cr, int32_t color, double cx, double cy, double rx, double ry, BallLook look)
{
    Rgb c = BallRgb(color);
    cairo_push_group(cr);

    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    SetColor(cr, c);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // Light from the upper left: a lit cap fading into a shaded rim. The cap stays near the rim so
    // that the middle of the ball, where the emblem sits, keeps the ball's own tone.
    cairo_pattern_t* shade = cairo_pattern_create_radial(-0.46, -0.54, 0, -0.1, -0.12, 1.12);
    AddStop(shade, 0, {1, 1, 1}, 0.55);
    AddStop(shade, 0.22, {1, 1, 1}, 0.12);
    AddStop(shade, 0.45, {1, 1, 1}, 0.0);
    AddStop(shade, 0.82, Darker(c, 0.7), 0.32);
    AddStop(shade, 1, Darker(c, 0.8), 0.62);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    cairo_pattern_destroy(shade);
    // Light bounced back from the floor along the lower rim.
    cairo_pattern_t* bounce = cairo_pattern_create_radial(0.15, 0.95, 0, 0.15, 0.95, 0.62);
    AddStop(bounce, 0, Lighter(c, 0.55), 0.42);
    AddStop(bounce, 1, Lighter(c, 0.55), 0.0);
    cairo_set_source(cr, bounce);
    cairo_paint(cr);
    cairo_pattern_destroy(bounce);
    if (look.emblem) {
        // Inlaid over the shading in one clear tone, lit from the same side as the ball, so that it
        // keeps its contrast all over. Non-zero winding: the arms of a cross overlap without
        // cutting a hole, and the ring's inner circle runs the other way.
        EmblemPath(cr, BallStyles[color].emblem);
        Rgb tone = EmblemTone(color);
        cairo_pattern_t* inlay = cairo_pattern_create_linear(-0.5, -0.5, 0.5, 0.5);
        AddStop(inlay, 0, Lighter(tone, 0.12));
        AddStop(inlay, 1, Darker(tone, 0.12));
        cairo_set_source(cr, inlay);
        cairo_fill(cr);
        cairo_pattern_destroy(inlay);
    }
    // The window highlight, near the rim, clear of the emblem.
    cairo_save(cr);
    cairo_translate(cr, -0.42, -0.6);
    cairo_rotate(cr, -0.62);
    cairo_scale(cr, 0.3, 0.14);
    cairo_pattern_t* gloss = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    AddStop(gloss, 0, {1, 1, 1}, 0.95);
    AddStop(gloss, 0.45, {1, 1, 1}, 0.6);
    AddStop(gloss, 1, {1, 1, 1}, 0.0);
    cairo_set_source(cr, gloss);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);
    cairo_restore(cr);
    if (look.flash > 0) {
        cairo_set_source_rgba(cr, 1, 1, 0.96, look.flash);
        cairo_paint(cr);
    }
    cairo_restore(cr);

    // A fine dark edge keeps light balls apart from the light cells.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColor(cr, Darker(c, 0.65), 0.55 * (1 - look.flash));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);

    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, look.alpha);
}

// One empty cell: a softly recessed tile on the grid colour. Every board cell and every sprite
// starts from this same picture, so erasing a cell and copying a sprite never leave a seam.
cairo_surface_t* DrawCellTile(int32_t scale)
{
    cairo_surface_t* tile = NewSurface(TileSize, TileSize, scale);
    cairo_t* cr = cairo_create(tile);
    SetColor(cr, GridColor);
    cairo_paint(cr);
    RoundedRect(cr, 0, 0, TileSize, TileSize, 5);
    FillVertical(cr, 0, TileSize, CellTop, CellBottom);
    // Shade inside the upper edge, light along the lower one.
    RoundedRect(cr, 0.5, 0.5, TileSize - 1, TileSize - 1, 4.5);
    cairo_pattern_t* bevel = cairo_pattern_create_linear(0, 0, 0, TileSize);
    AddStop(bevel, 0, {0.1, 0.14, 0.2}, 0.35);
    AddStop(bevel, 0.5, {0.1, 0.14, 0.2}, 0.08);
    AddStop(bevel, 1, {1, 1, 1}, 0.45);
    cairo_set_source(cr, bevel);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_pattern_destroy(bevel);
    // A faint hollow where the ball rests.
    double hy = FloorY - BallRadius;
    cairo_pattern_t* hollow = cairo_pattern_create_radial(BallCentreX, hy - 3, 2, BallCentreX, hy, 19);
    AddStop(hollow, 0, {0.2, 0.26, 0.34}, 0.0);
    AddStop(hollow, 0.75, {0.2, 0.26, 0.34}, 0.0);
    AddStop(hollow, 1, {0.2, 0.26, 0.34}, 0.08);
    cairo_set_source(cr, hollow);
    RoundedRect(cr, 1, 1, TileSize - 2, TileSize - 2, 4);
    cairo_fill(cr);
    cairo_pattern_destroy(hollow);
    cairo_destroy(cr);
    return tile;
}

// Jump poses 1..6: 1 to 3 in the air (1 highest) stretched upwards, 4 to 6 squashed on landing
// (6 flattest). Shown as 3,2,1,2,3,0,4,5,6,5,4,0 they read as one bounce.
struct Pose {
    double lift;  // pixels between the floor and the ball's lowest point
    double stretch;  // height / width of the ball; the area stays about the same
};

const Pose JumpPoses[7] = {
    {0, 1.0},  // 0: at rest
    {4.0, 1.07},  // 1: top of the jump
    {2.7, 1.045},  // 2
    {1.2, 1.02},  // 3: just off the floor
    {0, 0.9},  // 4: touching down
    {0, 0.8},  // 5
    {0, 0.7},  // 6: flattest
};

void DrawPose(cairo_t* cr, int32_t color, Pose pose)
{
    double ry = BallRadius * std::sqrt(pose.stretch);
    double rx = BallRadius / std::sqrt(pose.stretch);
    // The shadow stays on the floor and fades as the ball rises.
    DrawShadow(cr, BallCentreX, FloorY, rx * (1 - pose.lift * 0.035), 1 - pose.lift * 0.09);
    DrawGlossyBall(cr, color, BallCentreX, FloorY - pose.lift - ry, rx, ry, {1, 0, 1});
}

// Frame 7 (held for two steps) and 8: the ball swells, brightens and glows in its own colour
// just before it bursts. The cells are light, so glows are coloured rather than white.
void DrawHeat(cairo_t* cr, int32_t color, double swell, double flash)
{
    double cy = TileSize / 2.0;  // the middle of the cell, so the glow has room all round
    double r = BallRadius * swell;
    Rgb c = BallRgb(color);
    cairo_pattern_t* halo = cairo_pattern_create_radial(BallCentreX, cy, r * 0.8, BallCentreX, cy, r * 1.18);
    AddStop(halo, 0, c, 0.9 * flash);
    AddStop(halo, 1, c, 0.0);
    cairo_set_source(cr, halo);
    cairo_paint(cr);
    cairo_pattern_destroy(halo);
    DrawGlossyBall(cr, color, BallCentreX, cy, r, r, {1, flash * 0.22, 1});
}

// The burst of frames 9..18, step 0..9: a flash of the ball's colour, shards of the shell that
// fly out, spin, drop a little and fade, a shock ring that spreads and thins, and at the last
// step only a few faint specks on the empty cell.
constexpr int32_t ShardCount = 14;
const double ShardAngle[ShardCount] = {0.05, 0.5, 0.98, 1.4, 1.87, 2.3, 2.75, 3.2, 3.68, 4.1, 4.55, 5.0, 5.45, 5.9};
const double ShardReach[ShardCount] = {1.0, 0.55, 0.9, 0.7, 1.0, 0.5, 0.85, 0.95, 0.6, 1.0, 0.75, 0.5, 0.92, 0.65};
const double ShardSize[ShardCount] = {1.0, 0.7, 0.9, 1.15, 0.8, 0.75, 1.1, 0.85, 0.7, 1.0, 0.9, 0.65, 1.05, 0.8};

// Pulls a piece of the burst of radius `reach` back inside the sprite, clear of its outer
// pixels: a sprite that touched its edge would leave a cut-off piece against the next cell.
double KeepInside(double centre, double reach)
{
    constexpr double Margin = 1.5;
    return std::clamp(centre, reach + Margin, TileSize - reach - Margin);
}

void DrawShard(cairo_t* cr, int32_t color, double x, double y, double size, double spin, double alpha)
{
    Rgb c = BallRgb(color);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, spin);
    cairo_move_to(cr, size, 0);
    cairo_line_to(cr, -0.55 * size, 0.75 * size);
    cairo_line_to(cr, -0.7 * size, -0.6 * size);
    cairo_close_path(cr);
    cairo_pattern_t* face = cairo_pattern_create_linear(-size, -size, size, size);
    AddStop(face, 0, Lighter(c, 0.55), alpha);
    AddStop(face, 0.45, c, alpha);
    AddStop(face, 1, Darker(c, 0.45), alpha);
    cairo_set_source(cr, face);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(face);
    SetColor(cr, Darker(c, 0.55), 0.5 * alpha);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);  // a mitred point would reach far past the corner
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void DrawBurst(cairo_t* cr, int32_t color, int32_t step)
{
    double p = (step + 1) / 10.0;
    double cy = TileSize / 2.0;
    Rgb c = BallRgb(color);

    // The flash at the heart of the blast, gone by the fourth step.
    double core = 1 - p * 2.6;
    if (core > 0) {
        double reach = BallRadius * (0.9 + 0.6 * p);
        cairo_pattern_t* glow = cairo_pattern_create_radial(BallCentreX, cy, 0, BallCentreX, cy, reach);
        AddStop(glow, 0, Lighter(c, 0.45), core);
        AddStop(glow, 0.4, c, 0.8 * core);
        AddStop(glow, 1, c, 0.0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
    }
    // The shock ring.
    double ring = 1 - p;
    cairo_arc(cr, BallCentreX, cy, BallRadius * (0.5 + 0.7 * p), 0, 2 * M_PI);
    SetColor(cr, Darker(c, 0.1), 0.85 * ring);
    cairo_set_line_width(cr, 0.5 + 3.2 * ring);
    cairo_stroke(cr);
    // The shards.
    double fade = p < 0.5 ? 1.0 : 1 - (p - 0.5) * 1.75;  // 0.125 left at the last step
    for (int32_t i = 0; i < ShardCount; ++i) {
        double distance = BallRadius * (0.3 + 1.05 * ShardReach[i] * std::sqrt(p));
        double x = BallCentreX + distance * std::cos(ShardAngle[i]);
        double y = cy + distance * std::sin(ShardAngle[i]) + 5 * p * p;
        double size = ShardSize[i] * (5.5 - 3.3 * p);
        double spin = ShardAngle[i] * 2 + p * (i % 2 == 0 ? 4 : -4);
        DrawShard(cr, color, KeepInside(x, size), KeepInside(y, size), size, spin, fade);
    }
    // Glints among the shards in the middle of the burst.
    if (step >= 1 && step <= 7) {
        double glint = step <= 4 ? 0.95 : 0.95 * (8 - step) / 4.0;
        for (int32_t i = 1; i < ShardCount; i += 3) {
            double a = ShardAngle[i] + 0.22;
            double distance = BallRadius * (0.5 + 0.8 * p);
            double g = 2.2;
            double x = KeepInside(BallCentreX + distance * std::cos(a), g);
            double y = KeepInside(cy + distance * std::sin(a), g);
            cairo_move_to(cr, x - g, y);
            cairo_line_to(cr, x + g, y);
            cairo_move_to(cr, x, y - g);
            cairo_line_to(cr, x, y + g);
            SetColor(cr, Darker(c, 0.35), glint);
            cairo_set_line_width(cr, 1.0);
            cairo_stroke(cr);
        }
    }
}

// Frames 19..23: the new ball grows from a dot (23) to nearly full size (19), then frame 0.
const double AppearScale[5] = {0.88, 0.7, 0.5, 0.32, 0.15};

void DrawAppearing(cairo_t* cr, int32_t color, double scale)
{
    double r = BallRadius * scale;
    double cy = FloorY - BallRadius;  // it grows about the resting ball's centre
    DrawShadow(cr, BallCentreX, FloorY, BallRadius * scale, scale);
    if (scale < 0.4) {
        // A tiny ball needs a glint around it to be seen at all.
        cairo_pattern_t* glint = cairo_pattern_create_radial(BallCentreX, cy, 0, BallCentreX, cy, r * 2.4);
        AddStop(glint, 0, Lighter(BallRgb(color), 0.7), 0.65);
        AddStop(glint, 1, Lighter(BallRgb(color), 0.7), 0.0);
        cairo_set_source(cr, glint);
        cairo_paint(cr);
        cairo_pattern_destroy(glint);
    }
    DrawGlossyBall(cr, color, BallCentreX, cy, r, r, {scale >= 0.45 ? 1 : 0, 0, 1});
}

// Frame 24: the cell where a next ball of this colour will appear: a small ball, with its emblem,
// in a ring.
void DrawMarker(cairo_t* cr, int32_t color)
{
    double cy = FloorY - BallRadius;
    Rgb c = BallRgb(color);
    cairo_arc(cr, BallCentreX, cy, 11.5, 0, 2 * M_PI);
    SetColor(cr, Darker(c, 0.15), 0.7);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    DrawShadow(cr, BallCentreX, cy + 7, 6, 0.6);
    DrawGlossyBall(cr, color, BallCentreX, cy, 7, 7, {1, 0, 1});
}

void DrawSprite(cairo_t* cr, int32_t color, int32_t frame)
{
    if (frame == 0 || (frame >= 1 && frame <= 6)) {
        DrawPose(cr, color, JumpPoses[frame]);
    } else if (frame == 7) {
        DrawHeat(cr, color, 1.05, 0.75);
    } else if (frame == 8) {
        DrawHeat(cr, color, 1.08, 0.9);
    } else if (frame >= 9 && frame <= 18) {
        DrawBurst(cr, color, frame - 9);
    } else if (frame >= 19 && frame <= 23) {
        DrawAppearing(cr, color, AppearScale[frame - 19]);
    } else {
        DrawMarker(cr, color);
    }
}

cairo_surface_t* DrawBallSheet(cairo_surface_t* cellTile, int32_t scale)
{
    cairo_surface_t* sheet = NewSurface(BallSheetFrames * TileSize, ColorCount * TileSize, scale);
    cairo_t* cr = cairo_create(sheet);
    for (int32_t color = 0; color < ColorCount; ++color) {
        for (int32_t frame = 0; frame < BallSheetFrames; ++frame) {
            int32_t x = frame * TileSize;
            int32_t y = color * TileSize;
            cairo_save(cr);
            cairo_rectangle(cr, x, y, TileSize, TileSize);
            cairo_clip(cr);
            cairo_set_source_surface(cr, cellTile, x, y);
            cairo_paint(cr);
            cairo_translate(cr, x, y);
            DrawSprite(cr, color, frame);
            cairo_restore(cr);
        }
    }
    cairo_destroy(cr);
    return sheet;
}

// One digit: a soft glow behind a glyph lit from above.
void DrawDigitGlyph(cairo_t* cr, int32_t digit, double cx, double height, double fontSize, Rgb top, Rgb bottom)
{
    char text[2] = {static_cast<char>('0' + digit), 0};
    UseFont(cr, SansFont, fontSize);
    cairo_text_extents_t eight;
    cairo_text_extents(cr, "8", &eight);  // all digits share the baseline of the tallest one
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    double baseline = height / 2 - eight.y_bearing - eight.height / 2;
    cairo_move_to(cr, cx - e.x_bearing - e.width / 2, baseline);
    cairo_text_path(cr, text);
    SetColor(cr, bottom, 0.22);
    cairo_set_line_width(cr, 3.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* ink = cairo_pattern_create_linear(0, baseline + eight.y_bearing, 0, baseline);
    AddStop(ink, 0, top);
    AddStop(ink, 1, bottom);
    cairo_set_source(cr, ink);
    cairo_fill(cr);
    cairo_pattern_destroy(ink);
}

cairo_surface_t* DrawDigitSheet(int32_t cellWidth, int32_t cellHeight, double fontSize, Rgb top, Rgb bottom,
                                int32_t scale)
{
    cairo_surface_t* sheet = NewSurface(10 * cellWidth, cellHeight, scale);
    cairo_t* cr = cairo_create(sheet);
    PaintWellInterior(cr, 0, 0, 10 * cellWidth, cellHeight);
    for (int32_t digit = 0; digit < 10; ++digit) {
        cairo_save(cr);
        cairo_rectangle(cr, digit * cellWidth, 0, cellWidth, cellHeight);
        cairo_clip(cr);
        DrawDigitGlyph(cr, digit, digit * cellWidth + cellWidth / 2.0, cellHeight, fontSize, top, bottom);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    return sheet;
}

cairo_surface_t* DrawNextColorSheet(int32_t scale)
{
    cairo_surface_t* sheet = NewSurface(ColorCount * PreviewCell, PreviewCell, scale);
    cairo_t* cr = cairo_create(sheet);
    PaintWellInterior(cr, 0, 0, ColorCount * PreviewCell, PreviewCell);
    for (int32_t color = 0; color < ColorCount; ++color) {
        cairo_save(cr);
        cairo_rectangle(cr, color * PreviewCell, 0, PreviewCell, PreviewCell);
        cairo_clip(cr);
        double cx = color * PreviewCell + PreviewCell / 2.0;
        DrawGlossyBall(cr, color, cx, PreviewCell / 2.0, 13.5, 13.5, {1, 0, 1});
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    return sheet;
}

// A little picture of each game type's shape beside its name: a row, a square, a cluster.
struct IconDot {
    double x;
    double y;
    int32_t color;
};

void DrawGameTypeIcon(cairo_t* cr, int32_t type, double x, double cy)
{
    static const IconDot Lines[] = {{0, 8, 0}, {6.5, 4, 0}, {13, 0, 0}, {19.5, -4, 0}, {26, -8, 0}};
    static const IconDot Squares[] = {{6, -4.5, 4}, {15, -4.5, 4}, {6, 4.5, 4}, {15, 4.5, 4}};
    static const IconDot Blocks[] = {{3, -6, 6}, {11, -6, 6}, {11, 2, 6}, {19, 2, 6}, {3, 10, 6}, {11, 10, 6}};
    const IconDot* dots = type == 0 ? Lines : type == 1 ? Squares : Blocks;
    int32_t count = type == 0 ? 5 : type == 1 ? 4 : 6;
    double radius = type == 0 ? 3.8 : 4.2;
    double shift = type == 2 ? -2 : 0;
    for (int32_t i = 0; i < count; ++i) {
        DrawGlossyBall(cr, dots[i].color, x + dots[i].x, cy + dots[i].y + shift, radius, radius, {0, 0, 1});
    }
}

cairo_surface_t* DrawGameTypeSheet(const SkinDesign& d, int32_t scale)
{
    static const char* const Names[GameTypeCount] = {"Lines", "Squares", "Blocks"};
    const int32_t width = d.gameTypeWidth;
    const int32_t height = d.gameTypeHeight;
    cairo_surface_t* sheet = NewSurface(GameTypeCount * width, height, scale);
    cairo_t* cr = cairo_create(sheet);
    PaintWellInterior(cr, 0, 0, GameTypeCount * width, height);
    for (int32_t type = 0; type < GameTypeCount; ++type) {
        double x = type * width;
        cairo_save(cr);
        cairo_rectangle(cr, x, 0, width, height);
        cairo_clip(cr);
        DrawGameTypeIcon(cr, type, x + 14, height / 2.0);
        UseFont(cr, SansFont, d.gameTypeFontSize);
        cairo_text_extents_t e;
        cairo_text_extents(cr, Names[type], &e);
        cairo_text_extents_t cap;
        cairo_text_extents(cr, "L", &cap);
        double textLeft = x + d.gameTypeTextLeft;
        cairo_move_to(cr, textLeft - e.x_bearing, height / 2.0 - cap.y_bearing / 2);
        cairo_text_path(cr, Names[type]);
        SetColor(cr, TypeInk);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    return sheet;
}

void DrawBackdrop(cairo_t* cr, const SkinDesign& d)
{
    cairo_rectangle(cr, 0, 0, d.width, d.height);
    FillVertical(cr, 0, d.height, BackdropTop, BackdropBottom);
    double cx = d.boardX + BoardSpan / 2.0;
    double cy = d.boardY + BoardSpan / 2.0;
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 40, cx, cy, 420);
    AddStop(glow, 0, BackdropGlow, 0.55);
    AddStop(glow, 1, BackdropGlow, 0.0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    // Fine diagonal hatching gives the backdrop a woven texture.
    cairo_set_line_width(cr, 1);
    for (int32_t x = -d.height; x < d.width; x += 6) {
        cairo_move_to(cr, x, d.height);
        cairo_line_to(cr, x + d.height, 0);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.018);
    cairo_stroke(cr);
}

void DrawTitle(cairo_t* cr, const SkinDesign& d)
{
    const double baseline = d.titleBaseline;
    UseFont(cr, SerifFont, d.titleSize);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "Orvanta", &e);
    double x = d.titleCentreX - e.x_bearing - e.width / 2;
    cairo_move_to(cr, x + 1.5, baseline + 2);
    cairo_text_path(cr, "Orvanta");
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_fill(cr);
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, "Orvanta");
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, baseline + e.y_bearing, 0, baseline);
    AddStop(gold, 0, TitleTop);
    AddStop(gold, 1, TitleBottom);
    cairo_set_source(cr, gold);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gold);
    SetColor(cr, Darker(TitleBottom, 0.55), 0.7);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // The seven colours in a row beneath the name.
    for (int32_t color = 0; color < ColorCount; ++color) {
        double bx = d.titleCentreX + (color - 3) * d.titleBallSpacing;
        double r = d.titleBallRadius;
        DrawGlossyBall(cr, color, bx, baseline + 6.5 + r, r, r, {0, 0, 1});
    }
}

void DrawPanel(cairo_t* cr, const SkinDesign& d, PanelBox box, const char* label)
{
    const int32_t x = box.x;
    const int32_t y = box.y;
    const int32_t width = box.width;
    const int32_t height = box.height;
    const double radius = d.panelRadius;
    RoundedRect(cr, x + 1.5, y + 2.5, width, height, radius);  // drop shadow
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    RoundedRect(cr, x + 0.5, y + 0.5, width - 1, height - 1, radius);
    FillVertical(cr, y, y + height, PanelTop, PanelBottom);
    RoundedRect(cr, x + 0.5, y + 0.5, width - 1, height - 1, radius);
    cairo_pattern_t* edge = cairo_pattern_create_linear(0, y, 0, y + height);
    AddStop(edge, 0, PanelEdge, 0.95);
    AddStop(edge, 1, PanelEdge, 0.35);
    cairo_set_source(cr, edge);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_pattern_destroy(edge);
    UseFont(cr, SansFont, d.labelSize);
    cairo_move_to(cr, x + d.labelInset, y + d.labelBaseline);
    cairo_text_path(cr, label);
    SetColor(cr, LabelGold);
    cairo_fill(cr);
    // A thin rule from the label to the panel's right edge.
    cairo_text_extents_t e;
    cairo_text_extents(cr, label, &e);
    double ruleX = x + d.labelInset + e.x_advance + 8;
    cairo_move_to(cr, ruleX, y + d.labelRule);
    cairo_line_to(cr, x + width - d.labelInset, y + d.labelRule);
    SetColor(cr, LabelGold, 0.25);
    cairo_stroke(cr);
}

// The clock's two ":" separators, in the gaps between the hour, the minutes and the seconds.
void DrawClockSeparators(cairo_t* cr, const SkinDesign& d)
{
    int32_t w = d.clockDigitWidth + d.clockDigitGap;
    double gaps[2] = {
        d.clockX + d.clockDigitWidth + (w + d.clockGroupGap - d.clockDigitWidth) / 2.0,
        d.clockX + 2 * w + d.clockGroupGap + d.clockDigitWidth + (w + d.clockGroupGap - d.clockDigitWidth) / 2.0,
    };
    for (double x : gaps) {
        for (double dy : {0.36, 0.7}) {
            double y = d.clockY + d.clockDigitHeight * dy;
            cairo_arc(cr, x, y, 3.4, 0, 2 * M_PI);
            SetColor(cr, ClockInkBottom, 0.22);
            cairo_fill(cr);
            cairo_arc(cr, x, y, 2.1, 0, 2 * M_PI);
            cairo_pattern_t* ink = cairo_pattern_create_linear(0, y - 2, 0, y + 2);
            AddStop(ink, 0, ClockInkTop);
            AddStop(ink, 1, ClockInkBottom);
            cairo_set_source(cr, ink);
            cairo_fill(cr);
            cairo_pattern_destroy(ink);
        }
    }
}

void DrawBoardFrame(cairo_t* cr, const SkinDesign& d, cairo_surface_t* cellTile)
{
    const int32_t boardX = d.boardX;
    const int32_t boardY = d.boardY;
    const int32_t rim = d.boardRim;
    double x = boardX - rim - d.boardFrame;
    double y = boardY - rim - d.boardFrame;
    double size = BoardSpan + 2 * (rim + d.boardFrame);
    RoundedRect(cr, x + 2, y + 4, size, size, d.frameRadius);  // drop shadow
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    cairo_fill(cr);
    RoundedRect(cr, x, y, size, size, d.frameRadius);
    cairo_pattern_t* metal = cairo_pattern_create_linear(x, y, x + size * 0.4, y + size);
    AddStop(metal, 0, FrameLight);
    AddStop(metal, 0.5, Mix(FrameLight, FrameDark, 0.55));
    AddStop(metal, 1, FrameDark);
    cairo_set_source(cr, metal);
    cairo_fill(cr);
    cairo_pattern_destroy(metal);
    RoundedRect(cr, x + 0.5, y + 0.5, size - 1, size - 1, d.frameRadius - 0.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The inner lip, then the grid the cells sit in.
    double inner = BoardSpan + 2 * rim;
    RoundedRect(cr, boardX - rim - 1.5, boardY - rim - 1.5, inner + 3, inner + 3, 4);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_rectangle(cr, boardX - rim, boardY - rim, inner, inner);
    SetColor(cr, GridColor);
    cairo_fill(cr);
    for (int32_t row = 0; row < BoardSize; ++row) {
        for (int32_t col = 0; col < BoardSize; ++col) {
            int32_t cx = boardX + col * CellPitch;
            int32_t cy = boardY + row * CellPitch;
            cairo_set_source_surface(cr, cellTile, cx, cy);
            cairo_rectangle(cr, cx, cy, TileSize, TileSize);
            cairo_fill(cr);
        }
    }
}

cairo_surface_t* DrawBackground(const SkinDesign& d, cairo_surface_t* cellTile, int32_t scale)
{
    cairo_surface_t* background = NewSurface(d.width, d.height, scale);
    cairo_t* cr = cairo_create(background);
    DrawBackdrop(cr, d);
    DrawTitle(cr, d);
    DrawPanel(cr, d, d.scorePanel, "Score");
    DrawWell(cr, d.scoreX, d.scoreY, ScoreSpanOf(d), d.scoreDigitHeight);
    DrawPanel(cr, d, d.bestPanel, "Best");
    DrawWell(cr, d.bestScoreX, d.bestScoreY, ScoreSpanOf(d), d.scoreDigitHeight);
    DrawPanel(cr, d, d.clockPanel, "Time");
    DrawWell(cr, d.clockX, d.clockY, ClockSpanOf(d), d.clockDigitHeight);
    DrawClockSeparators(cr, d);
    DrawPanel(cr, d, d.nextPanel, "Next");
    for (int32_t i = 0; i < PreviewPlaceCount; ++i) {
        DrawWell(cr, d.previewX0 + i * d.previewSpacing, d.previewY, PreviewCell, PreviewCell);
    }
    DrawPanel(cr, d, d.gamePanel, "Game");
    DrawWell(cr, d.gameTypeX, d.gameTypeY, d.gameTypeWidth, d.gameTypeHeight);
    DrawBoardFrame(cr, d, cellTile);
    cairo_destroy(cr);
    return background;
}

void FillLayout(int32_t layout[SkinLayoutFieldCount], const SkinDesign& d, int32_t scale)
{
    layout[FieldTileSize] = TileSize;
    layout[FieldCellPitch] = CellPitch;
    layout[FieldBoardX] = d.boardX;
    layout[FieldBoardY] = d.boardY;
    layout[FieldScoreDigitGap] = d.scoreDigitGap;
    layout[FieldScoreX] = d.scoreX;
    layout[FieldScoreY] = d.scoreY;
    layout[FieldBestScoreX] = d.bestScoreX;
    layout[FieldBestScoreY] = d.bestScoreY;
    layout[FieldClockDigitGap] = d.clockDigitGap;
    layout[FieldClockGroupGap] = d.clockGroupGap;
    layout[FieldClockX] = d.clockX;
    layout[FieldClockY] = d.clockY;
    layout[FieldGameTypeX] = d.gameTypeX;
    layout[FieldGameTypeY] = d.gameTypeY;
    layout[FieldPreviewX0] = d.previewX0;
    layout[FieldPreviewY0] = d.previewY;
    layout[FieldPreviewX1] = d.previewX0 + d.previewSpacing;
    layout[FieldPreviewY1] = d.previewY;
    layout[FieldPreviewX2] = d.previewX0 + 2 * d.previewSpacing;
    layout[FieldPreviewY2] = d.previewY;
    for (int32_t i = 0; i < SkinLayoutFieldCount; ++i) {
        layout[i] *= scale;
    }
}

}  // namespace

int32_t DrawSkinArt(SkinArt* art, int32_t scale, SkinShape shape)
{
    std::memset(art, 0, sizeof *art);
    if (scale < 1 || scale > SkinArtMaxScale || (shape != SkinLandscape && shape != SkinPortrait)) {
        return 1;
    }
    const SkinDesign& d = DesignOf(shape);
    FillLayout(art->layout, d, scale);
    cairo_surface_t* cellTile = DrawCellTile(scale);
    art->pictures[RoleBackground] = DrawBackground(d, cellTile, scale);
    art->pictures[RoleBalls] = DrawBallSheet(cellTile, scale);
    art->pictures[RoleScoreDigits] =
        DrawDigitSheet(d.scoreDigitWidth, d.scoreDigitHeight, d.scoreFontSize, ScoreInkTop, ScoreInkBottom, scale);
    art->pictures[RoleNextColors] = DrawNextColorSheet(scale);
    art->pictures[RoleClockDigits] =
        DrawDigitSheet(d.clockDigitWidth, d.clockDigitHeight, d.clockFontSize, ClockInkTop, ClockInkBottom, scale);
    art->pictures[RoleGameTypes] = DrawGameTypeSheet(d, scale);
    cairo_surface_destroy(cellTile);
    for (cairo_surface_t* picture : art->pictures) {
        if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
            return 1;
        }
    }
    return 0;
}

void ReleaseSkinArt(SkinArt* art)
{
    for (cairo_surface_t*& picture : art->pictures) {
        if (picture != nullptr) {
            cairo_surface_destroy(picture);
            picture = nullptr;
        }
    }
}

void SurfaceToSkinPixels(cairo_surface_t* surface, std::vector<uint8_t>* out)
{
    cairo_surface_flush(surface);
    int32_t width = cairo_image_surface_get_width(surface);
    int32_t height = cairo_image_surface_get_height(surface);
    int32_t stride = cairo_image_surface_get_stride(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    // Written through a pointer rather than pushed byte by byte: the 1920 x 1440 pictures are large
    // enough for that to count in the unoptimised sanitizer build.
    out->assign(static_cast<size_t>(width) * height * SkinBytesPerPixel, 0);
    uint8_t* to = out->data();
    for (int32_t row = height - 1; row >= 0; --row) {
        const uint8_t* line = data + static_cast<size_t>(row) * stride;
        for (int32_t x = 0; x < width; ++x) {
            uint32_t pixel;
            std::memcpy(&pixel, line + 4 * x, sizeof pixel);  // 0x00RRGGBB in native order
            to[0] = static_cast<uint8_t>(pixel);
            to[1] = static_cast<uint8_t>(pixel >> 8);
            to[2] = static_cast<uint8_t>(pixel >> 16);
            to += SkinBytesPerPixel;
        }
    }
}

void ReleaseDrawingLibraries()
{
    cairo_debug_reset_static_data();
    FcFini();
}

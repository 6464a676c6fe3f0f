// skin_measure.cpp: reading the balls' colours and emblems from a skin's pictures, and measuring them.
//
// What it reads: frame 0 of each colour in the ball sheet, against the board's top-left cell of the
// background (the empty cell every sprite is drawn on). Pixels that differ from the empty cell are
// ink; the ball is the round part at the top of the ink (its shadow lies below): its diameter is the
// widest ink row above its equator. Within the ball, the emblem is the pixels whose L* differs from
// the ball's dominant tone (the median L* of the body) by at least half the emblem goal, all on one
// side (darker or lighter), within 0.64 of the radius, kept as the connected pieces that sit about
// the centre: the highlight and the shaded rim lie near the edge and are left to the body. The
// body's colour is the mean light of the ball outside the emblem, within nine tenths of its radius
// (the anti-aliased edge left out). Each frame where the ball is whole is read the same way and
// must hold at least 30 % of frame 0's emblem pixels (the appearing ball is smaller). The next-ball
// display's cells are read the same way, each against its own left column (the display's
// background changes only downwards), and must show a colour nearer their own ball's than any
// other's, with an emblem. An emblem's
// parts beyond 0.64 of the radius are not read, so a skin's emblems should lie within it.
#include "tools/skintool/skin_measure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A difference in CIELAB (plain distance) that makes a pixel ink rather than the empty cell.
constexpr double InkDifference = 6;
// The part of the radius the body's colour is averaged over, and the part searched for the emblem.
constexpr double BodyReach = 0.9;
constexpr double EmblemReach = 0.64;
// How far from the centre an emblem piece's middle may lie, as a share of the radius.
constexpr double EmblemPieceOffset = 0.35;
// A whole frame shows the emblem when it holds this share of frame 0's emblem pixels.
constexpr double EmblemKept = 0.3;

struct Picture {
    int32_t width;
    int32_t height;
    std::vector<LinearRgb> light;
    std::vector<Lab> lab;
};

// A region of a decoded skin picture, y from the top, as light and CIELAB.
Picture ReadRegion(const SkinImage& image, int32_t x0, int32_t y0, int32_t width, int32_t height)
{
    Picture p = {width, height, {}, {}};
    p.light.reserve(static_cast<size_t>(width) * height);
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* row = image.pixels.data() + static_cast<size_t>(image.height - 1 - (y0 + y)) * image.stride;
        for (int32_t x = 0; x < width; ++x) {
            const uint8_t* px = row + static_cast<size_t>(x0 + x) * SkinBytesPerPixel;
            p.light.push_back({SrgbToLinear(px[2]), SrgbToLinear(px[1]), SrgbToLinear(px[0])});
            p.lab.push_back(LinearRgbToLab(p.light.back()));
        }
    }
    return p;
}

double LabDistance(Lab p, Lab q)
{
    return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b));
}

// The emblem pieces: 4-connected regions of `candidate`, kept when their middle lies near (cx, cy).
std::vector<uint8_t> CentralPieces(const std::vector<uint8_t>& candidate, int32_t size, double cx, double cy,
                                   double reach)
{
    std::vector<uint8_t> kept(candidate.size(), 0);
    std::vector<uint8_t> seen(candidate.size(), 0);
    std::vector<int32_t> stack;
    std::vector<int32_t> piece;
    for (int32_t start = 0; start < static_cast<int32_t>(candidate.size()); ++start) {
        if (!candidate[start] || seen[start]) {
            continue;
        }
        piece.clear();
        stack.assign(1, start);
        seen[start] = 1;
        double sx = 0;
        double sy = 0;
        while (!stack.empty()) {
            int32_t i = stack.back();
            stack.pop_back();
            piece.push_back(i);
            int32_t x = i % size;
            int32_t y = i / size;
            sx += x;
            sy += y;
            const int32_t next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& n : next) {
                if (n[0] < 0 || n[0] >= size || n[1] < 0 || n[1] >= size) {
                    continue;
                }
                int32_t j = n[1] * size + n[0];
                if (candidate[j] && !seen[j]) {
                    seen[j] = 1;
                    stack.push_back(j);
                }
            }
        }
        double mx = sx / piece.size() + 0.5;
        double my = sy / piece.size() + 0.5;
        if (std::hypot(mx - cx, my - cy) <= reach) {
            for (int32_t i : piece) {
                kept[i] = 1;
            }
        }
    }
    return kept;
}

LinearRgb MeanLight(const Picture& p, const std::vector<uint8_t>& mask, uint8_t want, double cx, double cy,
                    double reach, int32_t* count)
{
    LinearRgb sum = {0, 0, 0};
    *count = 0;
    for (int32_t y = 0; y < p.height; ++y) {
        for (int32_t x = 0; x < p.width; ++x) {
            int32_t i = y * p.width + x;
            if (mask[i] == want && std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= reach) {
                sum.r += p.light[i].r;
                sum.g += p.light[i].g;
                sum.b += p.light[i].b;
                ++*count;
            }
        }
    }
    if (*count > 0) {
        sum = {sum.r / *count, sum.g / *count, sum.b / *count};
    }
    return sum;
}

// Finds the ball in `p`, a sprite or a display cell, drawn over `empty` (the same size).
BallReading ReadBall(const Picture& p, const Picture& empty)
{
    BallReading ball = {};
    int32_t size = p.width;
    std::vector<int32_t> left(p.height, -1);
    std::vector<int32_t> right(p.height, -1);
    int32_t top = -1;
    for (int32_t y = 0; y < p.height; ++y) {
        for (int32_t x = 0; x < p.width; ++x) {
            int32_t i = y * p.width + x;
            if (LabDistance(p.lab[i], empty.lab[i]) > InkDifference) {
                if (left[y] < 0) {
                    left[y] = x;
                }
                right[y] = x;
            }
        }
        if (top < 0 && left[y] >= 0) {
            top = y;
        }
    }
    if (top < 0) {
        return ball;
    }
    // The widest row from the top down to a little past where a circle that wide has its equator.
    int32_t widest = 0;
    int32_t widestRow = top;
    for (int32_t y = top; y < p.height; ++y) {
        int32_t w = left[y] < 0 ? 0 : right[y] - left[y] + 1;
        if (w > widest) {
            widest = w;
            widestRow = y;
        }
        if (y - top > widest / 2 + 2) {
            break;
        }
    }
    if (widest < 4) {
        return ball;
    }
    ball.found = 1;
    ball.radius = widest / 2.0;
    ball.centreX = (left[widestRow] + right[widestRow] + 1) / 2.0;
    ball.centreY = top + ball.radius;

    // The dominant tone: the median L* of the body.
    std::vector<double> lightness;
    for (int32_t y = 0; y < p.height; ++y) {
        for (int32_t x = 0; x < size; ++x) {
            if (std::hypot(x + 0.5 - ball.centreX, y + 0.5 - ball.centreY) <= BodyReach * ball.radius) {
                lightness.push_back(p.lab[y * size + x].l);
            }
        }
    }
    if (lightness.empty()) {
        ball.found = 0;
        return ball;
    }
    std::nth_element(lightness.begin(), lightness.begin() + lightness.size() / 2, lightness.end());
    double dominant = lightness[lightness.size() / 2];

    // The emblem is one tone, darker or lighter than the ball: the side whose pieces about the
    // centre hold more pixels.
    std::vector<uint8_t> sides[2];
    int32_t counts[2] = {0, 0};
    for (int32_t side = 0; side < 2; ++side) {
        std::vector<uint8_t> candidate(p.light.size(), 0);
        for (int32_t y = 0; y < p.height; ++y) {
            for (int32_t x = 0; x < size; ++x) {
                int32_t i = y * size + x;
                double away = side == 0 ? dominant - p.lab[i].l : p.lab[i].l - dominant;
                candidate[i] =
                    std::hypot(x + 0.5 - ball.centreX, y + 0.5 - ball.centreY) <= EmblemReach * ball.radius &&
                    away >= GoalEmblemLightness / 2;
            }
        }
        sides[side] = CentralPieces(candidate, size, ball.centreX, ball.centreY, EmblemPieceOffset * ball.radius);
        counts[side] = static_cast<int32_t>(std::count(sides[side].begin(), sides[side].end(), 1));
    }
    ball.emblem = counts[0] >= counts[1] ? sides[0] : sides[1];
    int32_t bodyPixels = 0;
    ball.body = MeanLight(p, ball.emblem, 0, ball.centreX, ball.centreY, BodyReach * ball.radius, &bodyPixels);
    ball.bodyL = LinearRgbToLab(ball.body).l;
    LinearRgb emblem = MeanLight(p, ball.emblem, 1, ball.centreX, ball.centreY, ball.radius, &ball.emblemPixels);
    if (ball.emblemPixels > 0) {
        ball.emblemL = LinearRgbToLab(emblem).l;
        int32_t x0 = size;
        int32_t x1 = -1;
        int32_t y0 = p.height;
        int32_t y1 = -1;
        for (int32_t i = 0; i < static_cast<int32_t>(ball.emblem.size()); ++i) {
            if (ball.emblem[i]) {
                x0 = std::min(x0, i % size);
                x1 = std::max(x1, i % size);
                y0 = std::min(y0, i / size);
                y1 = std::max(y1, i / size);
            }
        }
        ball.emblemSpan = std::max(x1 - x0 + 1, y1 - y0 + 1) / (2 * ball.radius);
    }
    return ball;
}

// Intersection over union of two emblems, each moved so that its ball's centre lies on the other's.
double Overlap(const BallReading& a, const BallReading& b, int32_t size)
{
    int32_t dx = static_cast<int32_t>(std::lround(b.centreX - a.centreX));
    int32_t dy = static_cast<int32_t>(std::lround(b.centreY - a.centreY));
    int32_t both = 0;
    int32_t either = 0;
    for (int32_t y = -size; y < 2 * size; ++y) {
        for (int32_t x = -size; x < 2 * size; ++x) {
            int32_t inA = x >= 0 && x < size && y >= 0 && y < size && a.emblem[y * size + x];
            int32_t bx = x + dx;
            int32_t by = y + dy;
            int32_t inB = bx >= 0 && bx < size && by >= 0 && by < size && b.emblem[by * size + bx];
            both += inA && inB;
            either += inA || inB;
        }
    }
    return either == 0 ? 0 : static_cast<double>(both) / either;
}

std::string Fixed(double value, int32_t decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string BallName(int32_t color) { return std::to_string(color + 1); }

void MeasureColours(SkinMeasure* m)
{
    for (int32_t v = 0; v < VisionCount; ++v) {
        Lab seen[ColorCount];
        for (int32_t c = 0; c < ColorCount; ++c) {
            seen[c] = LinearRgbToLab(SimulateVision(m->balls[c].body, v));
        }
        ClosestPair closest = {1e9, 0, 1};
        for (int32_t a = 0; a < ColorCount; ++a) {
            for (int32_t b = a + 1; b < ColorCount; ++b) {
                double d = Ciede2000(seen[a], seen[b]);
                if (d < closest.difference) {
                    closest = {d, a, b};
                }
            }
        }
        m->closest[v] = closest;
        double goal = v == VisionNormal ? GoalNormalDifference : GoalViewDifference;
        if (closest.difference < goal) {
            m->problems.push_back(std::string(VisionNames[v]) + ": balls " + BallName(closest.first) + " and " +
                                  BallName(closest.second) + " differ by " + Fixed(closest.difference, 1) +
                                  ", less than " + Fixed(goal, 0));
        }
    }
}

void MeasureEmblems(SkinMeasure* m, int32_t tile)
{
    m->largestOverlap = 0;
    m->overlapFirst = 0;
    m->overlapSecond = 1;
    for (int32_t c = 0; c < ColorCount; ++c) {
        const BallReading& ball = m->balls[c];
        if (ball.emblemPixels == 0) {
            m->problems.push_back("ball " + BallName(c) +
                                  ": no emblem found (pixels within the ball that differ from "
                                  "its tone by " +
                                  Fixed(GoalEmblemLightness / 2, 1) + " in L* about its centre)");
            continue;
        }
        if (ball.emblemSpan < GoalEmblemSpan) {
            m->problems.push_back("ball " + BallName(c) + ": the emblem spans " + Fixed(ball.emblemSpan * 100, 0) +
                                  " % of the ball's diameter, less than " + Fixed(GoalEmblemSpan * 100, 0) + " %");
        }
        if (std::fabs(ball.emblemL - ball.bodyL) < GoalEmblemLightness) {
            m->problems.push_back("ball " + BallName(c) + ": the emblem differs from the ball by " +
                                  Fixed(std::fabs(ball.emblemL - ball.bodyL), 1) + " in L*, less than " +
                                  Fixed(GoalEmblemLightness, 0));
        }
        for (int32_t d = 0; d < c; ++d) {
            if (m->balls[d].emblemPixels == 0) {
                continue;
            }
            double overlap = Overlap(m->balls[d], ball, tile);
            if (overlap > m->largestOverlap) {
                m->largestOverlap = overlap;
                m->overlapFirst = d;
                m->overlapSecond = c;
            }
        }
    }
    if (m->largestOverlap > GoalEmblemOverlap) {
        m->problems.push_back("the emblems of balls " + BallName(m->overlapFirst) + " and " +
                              BallName(m->overlapSecond) + " overlap by " + Fixed(m->largestOverlap, 2) +
                              " (intersection over union), more than " + Fixed(GoalEmblemOverlap, 2));
    }
}

// Each cell of the next colours sheet shows its ball: its colour is nearest its own ball's of the
// seven, and it wears an emblem.
void MeasureNextColours(const SkinImage& sheet, SkinMeasure* m)
{
    for (double& d : m->nextDifference) {
        d = -1;
    }
    int32_t width = sheet.present ? sheet.width / ColorCount : 0;
    if (width < 8 || sheet.height < 8) {
        return;
    }
    for (int32_t c = 0; c < ColorCount; ++c) {
        Picture cell = ReadRegion(sheet, c * width, 0, width, sheet.height);
        Picture empty = cell;
        for (int32_t y = 0; y < cell.height; ++y) {
            for (int32_t x = 1; x < width; ++x) {
                empty.light[y * width + x] = cell.light[y * width];
                empty.lab[y * width + x] = cell.lab[y * width];
            }
        }
        BallReading shown = ReadBall(cell, empty);
        std::string place = "next-ball display: cell " + BallName(c);
        if (!shown.found) {
            m->problems.push_back(place + " shows no ball");
            continue;
        }
        Lab seen = LinearRgbToLab(shown.body);
        int32_t nearest = c;
        double nearestDifference = 1e9;
        for (int32_t b = 0; b < ColorCount; ++b) {
            double d = Ciede2000(seen, LinearRgbToLab(m->balls[b].body));
            if (b == c) {
                m->nextDifference[c] = d;
            }
            if (d < nearestDifference) {
                nearest = b;
                nearestDifference = d;
            }
        }
        if (nearest != c) {
            m->problems.push_back(place + " shows a colour nearer ball " + BallName(nearest) + " (" +
                                  Fixed(nearestDifference, 1) + ") than its own (" + Fixed(m->nextDifference[c], 1) +
                                  ")");
        }
        if (shown.emblemPixels == 0) {
            m->problems.push_back(place + " shows no emblem");
        }
    }
}

}  // namespace

void MeasureSkin(const ParsedSkin& skin, SkinMeasure* m)
{
    *m = SkinMeasure{};
    const SkinImage& balls = skin.images[RoleBalls];
    const SkinImage& background = skin.images[RoleBackground];
    int64_t tile = skin.layout[FieldTileSize];
    int64_t boardX = skin.layout[FieldBoardX];
    int64_t boardY = skin.layout[FieldBoardY];
    if (!balls.present || !background.present || tile < 8 || balls.width < BallSheetFrames * tile ||
        balls.height < ColorCount * tile || boardX + tile > background.width || boardY + tile > background.height) {
        m->problems.push_back("cannot measure: the skin needs a ball sheet of 25 x 7 sprites of at least 8 pixels "
                              "and a board cell inside the background");
        return;
    }
    m->measured = 1;
    int32_t size = static_cast<int32_t>(tile);
    Picture empty = ReadRegion(background, static_cast<int32_t>(boardX), static_cast<int32_t>(boardY), size, size);
    for (int32_t c = 0; c < ColorCount; ++c) {
        Picture sprite = ReadRegion(balls, 0, c * size, size, size);
        m->balls[c] = ReadBall(sprite, empty);
        if (!m->balls[c].found) {
            m->problems.push_back("ball " + BallName(c) + ": frame 0 shows no ball on the empty cell");
        }
    }
    for (const BallReading& ball : m->balls) {
        if (!ball.found) {
            return;
        }
    }
    MeasureColours(m);
    MeasureEmblems(m, size);
    MeasureNextColours(skin.images[RoleNextColors], m);
    for (int32_t c = 0; c < ColorCount; ++c) {
        if (m->balls[c].emblemPixels == 0) {
            continue;
        }
        std::string missing;
        for (int32_t frame : WholeFrames) {
            BallReading seen = ReadBall(ReadRegion(balls, frame * size, c * size, size, size), empty);
            if (seen.emblemPixels < EmblemKept * m->balls[c].emblemPixels) {
                missing += (missing.empty() ? "" : ", ") + std::to_string(frame);
            }
        }
        if (!missing.empty()) {
            m->problems.push_back("ball " + BallName(c) + ": no emblem on frame" +
                                  (missing.find(',') != std::string::npos ? "s " : " ") + missing +
                                  ", where the ball is whole");
        }
    }
}

std::string FormatMeasure(const SkinMeasure& m, const std::string& name)
{
    std::string text;
    if (m.measured && m.balls[0].found) {
        text += name + ": the balls of frame 0, each body's mean colour outside its emblem\n";
        text += "  view            smallest CIEDE2000  balls   goal\n";
        for (int32_t v = 0; v < VisionCount; ++v) {
            char line[128];
            double goal = v == VisionNormal ? GoalNormalDifference : GoalViewDifference;
            std::snprintf(line, sizeof line, "  %-15s %18.1f  %d / %d   %.0f\n", VisionNames[v],
                          m.closest[v].difference, m.closest[v].first + 1, m.closest[v].second + 1, goal);
            text += line;
        }
        text += "  ball  colour (sRGB)  L*     emblem L*  emblem span  next-ball display (CIEDE2000 from the ball)\n";
        for (int32_t c = 0; c < ColorCount; ++c) {
            const BallReading& b = m.balls[c];
            char line[128];
            int32_t r = static_cast<int32_t>(std::lround(255 * LinearToSrgb(b.body.r)));
            int32_t g = static_cast<int32_t>(std::lround(255 * LinearToSrgb(b.body.g)));
            int32_t bl = static_cast<int32_t>(std::lround(255 * LinearToSrgb(b.body.b)));
            if (b.emblemPixels > 0) {
                std::snprintf(line, sizeof line, "  %d     #%02x%02x%02x      %5.1f  %5.1f      %3.0f %%        %s\n",
                              c + 1, r, g, bl, b.bodyL, b.emblemL, b.emblemSpan * 100,
                              m.nextDifference[c] < 0 ? "-" : Fixed(m.nextDifference[c], 1).c_str());
            } else {
                std::snprintf(line, sizeof line, "  %d     #%02x%02x%02x      %5.1f  none\n", c + 1, r, g, bl, b.bodyL);
            }
            text += line;
        }
        text += "  emblems: the largest overlap is " + Fixed(m.largestOverlap, 2) + " (balls " +
                BallName(m.overlapFirst) + " / " + BallName(m.overlapSecond) + "), goal at most " +
                Fixed(GoalEmblemOverlap, 2) + "\n";
    }
    for (const std::string& problem : m.problems) {
        text += name + ": " + problem + "\n";
    }
    if (m.problems.empty()) {
        text += name + ": reaches every goal\n";
    } else {
        text += name + ": " + std::to_string(m.problems.size()) + " goal" + (m.problems.size() == 1 ? "" : "s") +
                " missed\n";
    }
    return text;
}

int32_t MeasureSkinFile(const char* path, std::string* report)
{
    std::vector<uint8_t> bytes;
    ParsedSkin skin;
    if (ReadSkinFile(path, &bytes) != 0) {
        *report = std::string(path) + ": cannot read the file\n";
        return 1;
    }
    if (ParseSkin(bytes.data(), bytes.size(), &skin) != SkinParsed) {
        *report = std::string(path) + ": not a skin the game loads (orvanta_skintool check tells why)\n";
        return 1;
    }
    SkinMeasure measure;
    MeasureSkin(skin, &measure);
    *report = FormatMeasure(measure, path);
    return measure.problems.empty() ? 0 : 1;
}

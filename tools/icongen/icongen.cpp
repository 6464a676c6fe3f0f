// icongen.cpp: draws the application icon (three glossy balls on a dark rounded tile) and writes orvanta.ico;
// given a folder too, the web page's icons drawn afresh at 192 and 512 pixels, plain and maskable, as PNG.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "tools/icongen/icon_format.h"

namespace {

constexpr double TileInset = 0.5;
constexpr double TileCornerRadius = 6.0;
constexpr double BallRadius = 7.6;

struct Rgb {
    double r, g, b;
};

struct BallArt {
    double x, y;
    Rgb color;
};

// Red, green and blue balls in a triangle: the tile reads as "balls of different colours" even at 16 px.
constexpr BallArt Balls[] = {
    {16.0, 10.0, {0.86, 0.22, 0.20}},
    {9.4, 21.6, {0.20, 0.70, 0.34}},
    {22.6, 21.6, {0.22, 0.46, 0.88}},
};

void RoundedSquare(cairo_t* cr, double x, double y, double side, double radius)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + side - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + side - radius, y + side - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + side - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void FillTile(cairo_t* cr)
{
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, IconSide);
    cairo_pattern_add_color_stop_rgb(fill, 0, 0.20, 0.24, 0.34);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.07, 0.08, 0.13);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
}

void DrawTile(cairo_t* cr)
{
    double side = IconSide - 2 * TileInset;
    RoundedSquare(cr, TileInset, TileInset, side, TileCornerRadius);
    FillTile(cr);
    cairo_set_line_width(cr, 1.0);
    cairo_set_source_rgb(cr, 0.38, 0.44, 0.58);
    cairo_stroke(cr);
}

void DrawBall(cairo_t* cr, const BallArt& ball)
{
    // A soft shadow below and to the right, then the body lit from the top left, then the gloss.
    cairo_arc(cr, ball.x + 0.9, ball.y + 1.2, BallRadius, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_fill(cr);

    cairo_pattern_t* body = cairo_pattern_create_radial(ball.x - 2.6, ball.y - 2.8, 0.5, ball.x, ball.y, BallRadius);
    cairo_pattern_add_color_stop_rgb(body, 0, std::fmin(1.0, ball.color.r + 0.35), std::fmin(1.0, ball.color.g + 0.35),
                                     std::fmin(1.0, ball.color.b + 0.35));
    cairo_pattern_add_color_stop_rgb(body, 0.55, ball.color.r, ball.color.g, ball.color.b);
    cairo_pattern_add_color_stop_rgb(body, 1, ball.color.r * 0.42, ball.color.g * 0.42, ball.color.b * 0.42);
    cairo_arc(cr, ball.x, ball.y, BallRadius, 0, 2 * M_PI);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);

    cairo_save(cr);
    cairo_translate(cr, ball.x - 2.3, ball.y - 3.4);
    cairo_scale(cr, 1.0, 0.62);
    cairo_arc(cr, 0, 0, 3.0, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.78);
    cairo_fill(cr);
}

void ReadPixels(cairo_surface_t* surface, IconPixel* pixels)
{
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int32_t y = 0; y < IconSide; ++y) {
        for (int32_t x = 0; x < IconSide; ++x) {
            uint32_t argb;
            const unsigned char* p = data + y * stride + 4 * x;
            argb = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                   (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
            uint8_t a = static_cast<uint8_t>(argb >> 24);
            IconPixel& out = pixels[y * IconSide + x];
            out.a = a;
            // Cairo stores premultiplied colour; the icon wants it straight.
            auto straight = [a](uint32_t v) { return static_cast<uint8_t>(a == 0 ? 0 : (v * 255 + a / 2) / a); };
            out.r = straight((argb >> 16) & 0xFFu);
            out.g = straight((argb >> 8) & 0xFFu);
            out.b = straight(argb & 0xFFu);
        }
    }
}

// The web page's icons, drawn in the icon's own 32-unit space at the size asked for. A maskable icon
// fills its whole square (the home screen cuts its own shape) and keeps the balls inside the central
// circle of 80 % that every shape leaves whole.
constexpr int32_t WebIconSides[] = {192, 512};
constexpr double MaskableContentScale = 0.72;

int32_t WriteWebIcon(const char* folder, int32_t side, bool maskable)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, static_cast<double>(side) / IconSide, static_cast<double>(side) / IconSide);
    if (maskable) {
        cairo_rectangle(cr, 0, 0, IconSide, IconSide);
        FillTile(cr);
        cairo_new_path(cr);
        double centre = IconSide / 2.0;
        cairo_translate(cr, centre, centre + 0.6);
        cairo_scale(cr, MaskableContentScale, MaskableContentScale);
        cairo_translate(cr, -centre, -centre);
    } else {
        DrawTile(cr);
    }
    for (const BallArt& ball : Balls) {
        DrawBall(cr, ball);
    }
    cairo_destroy(cr);
    char path[4096];
    std::snprintf(path, sizeof path, "%s/orvanta-%s%d.png", folder, maskable ? "maskable-" : "", side);
    cairo_status_t status = cairo_surface_write_to_png(surface, path);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "orvanta_icongen: writing %s failed\n", path);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: orvanta_icongen <out.ico> [<folder for the web icons>]\n");
        return 2;
    }
    if (argc == 3) {
        for (int32_t side : WebIconSides) {
            if (WriteWebIcon(argv[2], side, false) != 0 || WriteWebIcon(argv[2], side, true) != 0) {
                return 1;
            }
        }
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, IconSide, IconSide);
    cairo_t* cr = cairo_create(surface);
    DrawTile(cr);
    for (const BallArt& ball : Balls) {
        DrawBall(cr, ball);
    }
    cairo_destroy(cr);

    IconPixel pixels[IconPixelCount];
    ReadPixels(surface, pixels);
    cairo_surface_destroy(surface);

    std::vector<uint8_t> bytes = EncodeIcon(pixels);
    FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "orvanta_icongen: cannot write %s\n", argv[1]);
        return 1;
    }
    size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file);
    int closed = std::fclose(file);
    if (written != bytes.size() || closed != 0) {
        std::fprintf(stderr, "orvanta_icongen: writing %s failed\n", argv[1]);
        return 1;
    }
    return 0;
}

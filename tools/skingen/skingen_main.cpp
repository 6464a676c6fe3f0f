// skingen_main.cpp: orvanta_skingen: draws the default skin, landscape or portrait, at 1x, 2x or 3x and writes it as a skin file.
#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "presentation/skin_format.h"
#include "tools/skingen/skin_art.h"

namespace {

// The names follow the record order of the pictures, because WriteSheets pairs the two by index;
// reordering one without the other would put pictures under the wrong file names.
const char* const SheetNames[SkinRecordCount] = {"background", "balls",       "scoredigits",
                                                 "nextcolors", "clockdigits", "gametypes"};

// Writes the six pictures as PNG files into `folder`, for looking at them up close.
int32_t WriteSheets(const SkinArt& art, const char* folder)
{
    for (int32_t i = 0; i < SkinRecordCount; ++i) {
        std::string path = std::string(folder) + "/" + SheetNames[i] + ".png";
        // Stops at the first picture that fails, leaving the PNG files already written in place.
        // Cairo does not create the folder, so it has to exist.
        if (cairo_surface_write_to_png(art.pictures[i], path.c_str()) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "orvanta_skingen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

int32_t WriteSkin(const SkinArt& art, const char* path)
{
    // The sources hold bare pointers into these buffers, so the buffers must stay alive and
    // unresized until EncodeSkin returns.
    std::vector<uint8_t> pixels[SkinRecordCount];
    SkinImageSource sources[SkinRecordCount];
    for (int32_t i = 0; i < SkinRecordCount; ++i) {
        SurfaceToSkinPixels(art.pictures[i], &pixels[i]);
        // Sizes come from the surfaces themselves, so no scale or shape has to be passed in here.
        sources[i] = {cairo_image_surface_get_width(art.pictures[i]), cairo_image_surface_get_height(art.pictures[i]),
                      pixels[i].data()};
    }
    std::vector<uint8_t> bytes;
    if (EncodeSkin(art.layout, sources, &bytes) != 0) {
        std::fprintf(stderr, "orvanta_skingen: the skin does not fit the file format\n");
        return 1;
    }
    if (WriteFileBytes(path, bytes) != 0) {
        std::fprintf(stderr, "orvanta_skingen: cannot write %s\n", path);
        return 1;
    }
    return 0;
}

// "--scale N" before the output path: a whole number from 1 to SkinArtMaxScale, else 0.
int32_t ReadScale(const char* text)
{
    // The first character is tested before the second is read, so an empty string stops at its
    // terminator. "3" gives 3, while "10" is refused for its second character. The comparison with
    // one digit works only while SkinArtMaxScale is at most 9.
    if (text[0] < '1' || text[0] > '0' + SkinArtMaxScale || text[1] != 0) {
        return 0;
    }
    return text[0] - '0';
}

}  // namespace

int main(int argc, char** argv)
{
    int32_t scale = 1;
    SkinShape shape = SkinLandscape;
    int32_t first = 1;
    // The options, in any order, before the output path.
    for (;;) {
        if (argc - first >= 2 && std::strcmp(argv[first], "--scale") == 0) {
            // A bad number becomes 0 here and is refused after the loop. If the option is
            // repeated, the last one counts.
            scale = ReadScale(argv[first + 1]);
            first += 2;
        } else if (argc - first >= 1 && std::strcmp(argv[first], "--portrait") == 0) {
            shape = SkinPortrait;
            first += 1;
        } else {
            break;
        }
    }
    // What is left is the output path and perhaps a folder. With "--scale 2 --portrait out.skn
    // pics", argc is 6 and first ends at 4, so rest is 2.
    int32_t rest = argc - first;
    if (scale == 0 || (rest != 1 && rest != 2)) {
        std::fprintf(stderr,
                     "usage: orvanta_skingen [--scale 1..%d] [--portrait] <out.skn> [<folder for PNG copies of the "
                     "pictures>]\n"
                     "  --scale k   draws the skin k times as wide and high (default 1: 640 x 480)\n"
                     "  --portrait  draws the portrait design (416 x 536 at 1x) for screens taller than wide\n",
                     SkinArtMaxScale);
        // Exit code 2 means wrong usage; failed drawing or writing gives 1.
        return 2;
    }
    SkinArt art;
    int32_t failed = DrawSkinArt(&art, scale, shape);
    if (failed) {
        std::fprintf(stderr, "orvanta_skingen: drawing failed\n");
    } else {
        failed = WriteSkin(art, argv[first]);
    }
    // The PNG copies come only after the skin is written, so a failure here still leaves the skin
    // file on disk.
    if (!failed && rest == 2) {
        failed = WriteSheets(art, argv[first + 1]);
    }
    // Reached after success and failure alike. The pictures go before the libraries' shared state,
    // which must outlast every surface.
    ReleaseSkinArt(&art);
    ReleaseDrawingLibraries();
    return failed ? 1 : 0;
}

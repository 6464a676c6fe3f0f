// skin_pack.cpp: the skin tool's pack and unpack commands.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "tools/skintool/image_files.h"
#include "tools/skintool/layout_text.h"
#include "tools/skintool/skin_tool.h"

// Converts between a skin file and loose files: one picture per record plus a layout text. Packing
// reads the layout text first, then decodes the pictures, and writes the output only after both
// have been encoded, so unusable input stops it before the output path is touched. Unpacking goes
// the other way: it parses the whole skin before it makes the folder, then writes a PNG for each
// present record and the layout text last. The record index ties the steps together, as the same
// number picks the role name, the picture argument and the parsed image.
const char* const SkinRoleNames[SkinRecordCount] = {"background", "balls",       "scoredigits",
                                                    "nextcolors", "clockdigits", "gametypes"};
// Entries follow the record order of SkinRoleNames: index 3, nextcolors, has 7 cells. A 0 means
// uncut, so test for it before dividing a width by the entry.
const int32_t SkinSheetCells[SkinRecordCount] = {0, 0, 10, 7, 10, 3};

namespace {

constexpr long MaxLayoutTextSize = 64 * 1024;
constexpr const char* AbsentPicture = "-";
constexpr const char* LayoutFileName = "layout.txt";

int32_t ReadTextFile(const char* path, std::string* text, std::string* error)
{
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        *error = std::string(path) + ": cannot open the file";
        return 1;
    }
    text->clear();
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        text->append(buffer, got);
        // Tested after each append, so a text of exactly 65536 bytes passes, and the string never
        // grows more than one 4096-byte buffer past the limit.
        if (text->size() > static_cast<size_t>(MaxLayoutTextSize)) {
            std::fclose(file);
            *error = std::string(path) + ": far too long for a layout text";
            return 1;
        }
    }
    std::fclose(file);
    return 0;
}

}  // namespace

int32_t PackSkin(const char* outPath, const char* layoutPath, const char* const picturePaths[SkinRecordCount],
                 std::string* error)
{
    std::string text;
    if (ReadTextFile(layoutPath, &text, error) != 0) {
        return 1;
    }
    int32_t layout[SkinLayoutFieldCount] = {};
    std::string why;
    if (ParseLayoutText(text, layout, &why) != 0) {
        *error = std::string(layoutPath) + ": " + why;
        return 1;
    }
    SkinPicture pictures[SkinRecordCount];
    // Zeroed so that a record skipped below keeps a null pixel pointer and no size.
    SkinImageSource sources[SkinRecordCount] = {};
    for (int32_t i = 0; i < SkinRecordCount; ++i) {
        if (std::string(picturePaths[i]) == AbsentPicture) {
            continue;
        }
        if (ReadPictureFile(picturePaths[i], &pictures[i], &why) != 0) {
            *error = std::string(picturePaths[i]) + " (" + SkinRoleNames[i] + "): " + why;
            return 1;
        }
        // The source borrows the picture's pixel buffer, so `pictures` must stay alive and
        // unresized until EncodeSkin returns.
        sources[i] = {pictures[i].width, pictures[i].height, pictures[i].pixels.data()};
    }
    std::vector<uint8_t> bytes;
    if (EncodeSkin(layout, sources, &bytes) != 0) {
        *error = "the pictures or numbers do not fit the skin file format";
        return 1;
    }
    if (WriteFileBytes(outPath, bytes) != 0) {
        *error = std::string(outPath) + ": cannot write the file";
        return 1;
    }
    return 0;
}

int32_t UnpackSkin(const char* inPath, const char* outDir, std::string* error)
{
    std::vector<uint8_t> bytes;
    if (ReadSkinFile(inPath, &bytes) != 0) {
        *error = std::string(inPath) + ": cannot open the file";
        return 1;
    }
    ParsedSkin parsed;
    if (ParseSkin(bytes.data(), bytes.size(), &parsed) != SkinParsed) {
        *error = std::string(inPath) + ": the game cannot load this skin (run check for the reasons)";
        return 1;
    }
    std::error_code failure;
    // The error_code overload reports failure without throwing; if the folder cannot be made, the
    // first write below fails and returns the error.
    std::filesystem::create_directories(outDir, failure);
    std::string folder = std::string(outDir) + "/";
    for (int32_t i = 0; i < SkinRecordCount; ++i) {
        const SkinImage& image = parsed.images[i];
        if (!image.present) {
            continue;
        }
        SkinPicture picture;
        picture.width = image.width;
        picture.height = image.height;
        size_t row = static_cast<size_t>(image.width) * SkinBytesPerPixel;
        picture.pixels.resize(row * image.height);
        // Copied row by row because the stride may exceed the pixel bytes: at three bytes per
        // pixel, a width of 5 fills 15 bytes of a 16-byte stride. The order of the rows is kept.
        for (int32_t r = 0; r < image.height; ++r) {
            std::copy_n(image.pixels.begin() + static_cast<size_t>(r) * image.stride, row,
                        picture.pixels.begin() + r * row);
        }
        std::string path = folder + SkinRoleNames[i] + ".png";
        if (WritePngFile(path.c_str(), picture) != 0) {
            *error = path + ": cannot write the file";
            return 1;
        }
    }
    std::string text = FormatLayoutText(parsed.layout);
    std::string layoutPath = folder + LayoutFileName;
    if (WriteFileBytes(layoutPath.c_str(), std::vector<uint8_t>(text.begin(), text.end())) != 0) {
        *error = layoutPath + ": cannot write the file";
        return 1;
    }
    return 0;
}

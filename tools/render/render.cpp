// render.cpp: orvanta_render draws a game position with a skin through the memory surface and writes
// the window's picture as PNG or BMP, so the game can be looked at without Windows.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/seams.h"
#include "engine/redraw.h"
#include "presentation/board_view.h"
#include "memory/memory_surface.h"
#include "presentation/skin_layout.h"
#include "presentation/skin_loader.h"
#include "presentation/status_seam.h"
#include "records/high_scores.h"

namespace {

constexpr char Usage[] =
    "usage: orvanta_render <skin.skn> <out.png|out.bmp> [options]\n"
    "  --board <81 cells>     rows top to bottom, '0'..'6' a ball, '.' empty ('/' and spaces ignored)\n"
    "  --score <n>            the score\n"
    "  --best <n>             row 0 of the current type's high-score table\n"
    "  --seconds <n>          the game clock\n"
    "  --next <c:col:row,...> the three next balls\n"
    "  --type <0|1|2>         Lines, Squares, Blocks\n"
    "  --hints <0..3>         hint mode\n"
    "  --selected <col:row:frame>  the selected ball drawn in a frame of its jump\n";

// The fixed tick: the clock shows exactly the seconds asked for.
constexpr uint32_t RenderTick = 0x10000000;

// Together the two headers take 54 bytes, which is also the offset at which the pixel rows start.
constexpr int32_t BmpFileHeaderSize = 14;
constexpr int32_t BmpInfoHeaderSize = 40;

// The whole text must be one decimal number within low and high: "12x" and "" are both refused. On
// refusal *value keeps what it held, so defaults set by the caller survive.
bool ParseNumber(const char* text, long low, long high, int32_t* value)
{
    char* end = nullptr;
    long number = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || number < low || number > high) {
        return false;
    }
    *value = static_cast<int32_t>(number);
    return true;
}

// "a:b:c" into three numbers.
bool ParseTriple(const std::string& text, int32_t values[3])
{
    size_t first = text.find(':');
    // When the first colon is missing, second takes the same npos, so one test covers both. A
    // fourth part, as in "1:2:3:4", fails later, because "3:4" is not a number.
    size_t second = first == std::string::npos ? first : text.find(':', first + 1);
    if (second == std::string::npos) {
        return false;
    }
    // The lower limit lets -1 through, the value main uses for no selection. Parsing stops at the
    // first bad part, so earlier entries may already be overwritten when this returns false.
    return ParseNumber(text.substr(0, first).c_str(), -1, 1000, &values[0]) &&
           ParseNumber(text.substr(first + 1, second - first - 1).c_str(), -1, 1000, &values[1]) &&
           ParseNumber(text.substr(second + 1).c_str(), -1, 1000, &values[2]);
}

bool ParseBoard(const char* text)
{
    int32_t cell = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == '/' || *p == ' ') {
            continue;
        }
        // The count is tested before the cell is stored, so a text that is too long is refused
        // instead of writing past the board.
        if (cell >= CellCount || (*p != '.' && (*p < '0' || *p >= '0' + ColorCount))) {
            return false;
        }
        game.board[cell++] = *p == '.' ? EmptyCell : *p - '0';
    }
    // A text that is too short is refused as well. Cells already read stay in game.board, which
    // does no harm since main exits on a bad option.
    return cell == CellCount;
}

bool ParseNext(const std::string& text)
{
    size_t start = 0;
    for (int32_t i = 0; i < NextBallCount; ++i) {
        size_t comma = text.find(',', start);
        // A comma must follow every triple but the last and must not follow that one, so both too
        // few and too many balls are refused.
        if ((comma == std::string::npos) != (i == NextBallCount - 1)) {
            return false;
        }
        int32_t v[3];
        if (!ParseTriple(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start), v)) {
            return false;
        }
        game.next[i] = NextBall{v[0], v[1], v[2]};
        start = comma + 1;
    }
    return true;
}

// Appends the lowest count bytes of value, lowest first: 0x0102 with a count of 4 gives 02 01 00
// 00.
void PutLittle(std::vector<uint8_t>* out, uint32_t value, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        out->push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

int32_t WriteBmp(const char* path, int32_t width, int32_t height, const std::vector<uint32_t>& pixels)
{
    // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and gets 16,
    // while a width of 4 needs 12 and stays at 12.
    int32_t stride = (width * 3 + 3) / 4 * 4;
    uint32_t imageSize = static_cast<uint32_t>(stride) * height;
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    PutLittle(&out, BmpFileHeaderSize + BmpInfoHeaderSize + imageSize, 4);
    PutLittle(&out, 0, 4);
    PutLittle(&out, BmpFileHeaderSize + BmpInfoHeaderSize, 4);
    PutLittle(&out, BmpInfoHeaderSize, 4);
    PutLittle(&out, static_cast<uint32_t>(width), 4);
    // A positive height declares the rows bottom-up, which is why the loop below starts with the
    // last row. The two must change together.
    PutLittle(&out, static_cast<uint32_t>(height), 4);
    PutLittle(&out, 1, 2);
    PutLittle(&out, 24, 2);
    PutLittle(&out, 0, 4);
    PutLittle(&out, imageSize, 4);
    // Horizontal and then vertical resolution in pixels per metre, about 72 per inch.
    PutLittle(&out, 2834, 4);
    PutLittle(&out, 2834, 4);
    PutLittle(&out, 0, 4);
    PutLittle(&out, 0, 4);
    for (int32_t y = height - 1; y >= 0; --y) {
        for (int32_t x = 0; x < width; ++x) {
            // Pixels hold red in bits 16 to 23 and blue in the lowest byte, so the three low bytes
            // come out as blue, green, red, the order BMP wants. The top byte is dropped.
            PutLittle(&out, pixels[static_cast<size_t>(y) * width + x], 3);
        }
        for (int32_t pad = width * 3; pad < stride; ++pad) {
            out.push_back(0);
        }
    }
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        return 1;
    }
    size_t written = std::fwrite(out.data(), 1, out.size(), file);
    // fclose comes first in the test so that the file is closed even after a short write. It can
    // also fail itself when buffered data cannot be written.
    return (std::fclose(file) == 0 && written == out.size()) ? 0 : 1;
}

int32_t WritePng(const char* path, int32_t width, int32_t height, const std::vector<uint32_t>& pixels)
{
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        return 1;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // A null info covers both failures, since it is also null when png could not be created.
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        std::fclose(file);
        return 1;
    }
    // Built before setjmp, so an error jump back cannot skip its destructor.
    std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
    // libpng reports errors by longjmp; nothing here needs unwinding but the file and the structs.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return 1;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            uint32_t c = pixels[static_cast<size_t>(y) * width + x];
            // PNG wants red first, the reverse of the byte order WriteBmp puts out.
            row[3 * x] = static_cast<uint8_t>(c >> 16);
            row[3 * x + 1] = static_cast<uint8_t>(c >> 8);
            row[3 * x + 2] = static_cast<uint8_t>(c);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0 ? 0 : 1;
}

// The length is compared first because the subtraction is unsigned and would wrap for a short
// text. Case counts, so ".PNG" is not accepted.
bool EndsWith(const std::string& text, const char* suffix)
{
    size_t n = std::strlen(suffix);
    return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}

}  // namespace

// Without --best, the best score of a first run.
int32_t renderBest = DefaultHighScore;

uint32_t TickCount() { return RenderTick; }
void WaitInDelay(uint32_t) {}
uint32_t RandomNumber() { return 0; }
int32_t BestScoreOfType(int32_t) { return renderBest; }

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs(Usage, stderr);
        return 1;
    }
    const char* skinFile = argv[1];
    std::string outPath = argv[2];
    if (!EndsWith(outPath, ".png") && !EndsWith(outPath, ".bmp")) {
        std::fputs(Usage, stderr);
        return 1;
    }
    ResetSettings();
    for (int32_t& cell : game.board) {
        cell = EmptyCell;
    }
    game.next[0] = NextBall{0, 0, 0};
    game.next[1] = NextBall{1, 1, 0};
    game.next[2] = NextBall{2, 2, 0};
    game.gameType = GameLines;
    game.clockStart = RenderTick;
    // Stays -1 unless --best is given; 0 is a valid best score and so cannot mark its absence.
    int32_t best = -1;
    int32_t selected[3] = {-1, -1, -1};
    // Options come in pairs of name and value. A last name without a value gets a null pointer and
    // is refused as a bad option.
    for (int32_t i = 3; i < argc; i += 2) {
        std::string option = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        int32_t number = 0;
        bool ok = true;
        if (value == nullptr) {
            ok = false;
        } else if (option == "--board") {
            ok = ParseBoard(value);
        } else if (option == "--score") {
            ok = ParseNumber(value, INT32_MIN, INT32_MAX, &game.score);
        } else if (option == "--best") {
            ok = ParseNumber(value, 0, INT32_MAX, &best);
        } else if (option == "--seconds") {
            ok = ParseNumber(value, 0, INT32_MAX, &number);
            // The clock start is moved back by the time asked for, in milliseconds: 90 seconds
            // puts it 90000 ticks before the fixed tick.
            game.clockStart = RenderTick - static_cast<uint32_t>(number) * 1000u;
        } else if (option == "--next") {
            ok = ParseNext(value);
        } else if (option == "--type") {
            ok = ParseNumber(value, 0, 255, &number);
            game.gameType = static_cast<uint8_t>(number);
        } else if (option == "--hints") {
            ok = ParseNumber(value, INT32_MIN, INT32_MAX, &settings.hintMode);
        } else if (option == "--selected") {
            ok = ParseTriple(value, selected);
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "orvanta_render: bad option %s %s\n%s", option.c_str(), value ? value : "", Usage);
            return 1;
        }
    }
    if (best >= 0) {
        renderBest = best;
    }

    ResetMemorySurface();
    if (LoadSkin(skinFile) != 0) {
        std::fprintf(stderr, "orvanta_render: %s\n", memorySurface.lastMessageText.c_str());
        return 1;
    }
    // As the game draws everything again after a change of skin.
    DrawGameDisplays();
    DrawNextHints();
    // Drawn last so that the jump frame lies over the ball already on the board. Without
    // --selected the -1 coordinates fall outside the board and nothing is added.
    if (IsInsideBoard(selected[0], selected[1])) {
        DrawBall(selected[0], selected[1], game.board[CellIndex(selected[0], selected[1])], selected[2]);
    }
    int32_t width = memorySurface.windowWidth;
    int32_t height = memorySurface.windowHeight;
    if (width <= 0 || height <= 0) {
        std::fputs("orvanta_render: the skin has no background\n", stderr);
        return 1;
    }
    int32_t failed = EndsWith(outPath, ".png") ? WritePng(outPath.c_str(), width, height, memorySurface.window)
                                               : WriteBmp(outPath.c_str(), width, height, memorySurface.window);
    // Exit code 2 is kept for a picture that could not be written; bad arguments and skin problems
    // return 1.
    if (failed) {
        std::fprintf(stderr, "orvanta_render: cannot write %s\n", outPath.c_str());
        return 2;
    }
    return 0;
}

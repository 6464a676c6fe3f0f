// skin_bench.cpp: how long loading a 1024 x 768 skin with full sheets takes, next to reading its bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/seams.h"
#include "memory/memory_surface.h"
#include "presentation/skin_format.h"
#include "presentation/skin_loader.h"
#include "presentation/status_seam.h"

// WaitInDelay returns at once, so a delay requested through it adds nothing to a timing; the other
// three give constants.
uint32_t TickCount() { return 0; }
void WaitInDelay(uint32_t) {}
uint32_t RandomNumber() { return 0; }
int32_t BestScoreOfType(int32_t) { return 0; }

namespace {

constexpr int32_t Tile = 45;  // 25 x 45 = 1125 pixels: rows of the ball sheet need padding

// Fills the picture with a repeatable byte pattern, so every run encodes the same pixels. The size
// is widened to size_t before multiplying, so the product is not computed in int32_t.
std::vector<uint8_t> Picture(int32_t width, int32_t height)
{
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0; i < pixels.size(); ++i) {
        // The i / 977 term shifts the 256-byte cycle: byte 977 becomes 80 (30287 + 1, modulo 256)
        // instead of 79.
        pixels[i] = static_cast<uint8_t>(i * 31 + i / 977);
    }
    return pixels;
}

// Builds the skin file on the first call and returns the cached path afterwards. Callers fetch it
// before their timing loop, so encoding and writing are never measured.
const std::string& BenchSkinPath()
{
    static std::string path;
    if (!path.empty()) {
        return path;
    }
    const int32_t sizes[SkinRecordCount][2] = {
        {1024, 768}, {25 * Tile, 7 * Tile}, {10 * 30, 46}, {7 * 32, 32}, {10 * 18, 26}, {3 * 110, 30},
    };
    // Owns the pixels that images points into, so it must live until EncodeSkin returns.
    std::vector<uint8_t> pictures[SkinRecordCount];
    SkinImageSource images[SkinRecordCount];
    for (int32_t i = 0; i < SkinRecordCount; ++i) {
        pictures[i] = Picture(sizes[i][0], sizes[i][1]);
        images[i] = SkinImageSource{sizes[i][0], sizes[i][1], pictures[i].data()};
    }
    // Fields after the first four are zero.
    int32_t layout[SkinLayoutFieldCount] = {Tile, Tile + 2, 300, 100};
    std::vector<uint8_t> bytes;
    if (EncodeSkin(layout, images, &bytes) != 0) {
        std::abort();
    }
    path = "/tmp/orvanta_skin_bench.skn";
    if (WriteFileBytes(path.c_str(), bytes) != 0) {
        std::abort();
    }
    return path;
}

void ReadFileOnly(benchmark::State& state)
{
    const std::string& path = BenchSkinPath();
    std::vector<uint8_t> bytes;
    for (auto _ : state) {
        ReadSkinFile(path.c_str(), &bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    // Each pass reads the same file, so the last size times the iterations gives the total.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

// Read, check every record, decode each into one buffer widened in place.
void ReadAndDecode(benchmark::State& state)
{
    const std::string& path = BenchSkinPath();
    std::vector<uint8_t> bytes;
    for (auto _ : state) {
        ReadSkinFile(path.c_str(), &bytes);
        // Constructed inside the loop, so each pass also pays for building and freeing the decoded
        // pictures.
        ParsedSkin skin;
        if (ParseSkin(bytes.data(), bytes.size(), &skin) != SkinParsed) {
            state.SkipWithError("the bench skin did not parse");
        }
        benchmark::DoNotOptimize(skin.images[0].pixels.data());
    }
    // Counts file bytes, not decoded pixels, to compare directly with ReadFileOnly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

// The whole LoadSkin on the memory surface: also turns the pictures into 32-bit pixels and draws the background.
void LoadSkinOnMemorySurface(benchmark::State& state)
{
    const std::string& path = BenchSkinPath();
    // Both resets run once, untimed; later passes load over the state the previous one left.
    ResetSettings();
    ResetMemorySurface();
    for (auto _ : state) {
        if (LoadSkin(path.c_str()) != 0) {
            state.SkipWithError("the bench skin did not load");
        }
    }
}

}  // namespace

BENCHMARK(ReadFileOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAndDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadSkinOnMemorySurface)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

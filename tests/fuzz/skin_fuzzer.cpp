// skin_fuzzer.cpp: libFuzzer target: any bytes as a skin file, parsed, and when accepted installed on the
// memory surface and drawn with every board and status operation.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/game_state.h"
#include "engine/seams.h"
#include "presentation/board_view.h"
#include "memory/memory_surface.h"
#include "presentation/skin_format.h"
#include "presentation/skin_layout.h"
#include "presentation/skin_loader.h"
#include "records/high_scores.h"

uint32_t TickCount() { return 0x12345678; }
void WaitInDelay(uint32_t) {}
uint32_t RandomNumber() { return 0; }

namespace {

void Require(bool condition)
{
    if (!condition) {
        __builtin_trap();
    }
}

// What every parse must give: a known result; on success, images exactly as large as their records say.
void CheckParsed(const uint8_t* data, size_t size, int32_t result, const ParsedSkin& skin)
{
    Require(result == SkinParsed || result == SkinMessageNotValid || result == SkinMessageBadVersion);
    if (result != SkinParsed) {
        return;
    }
    uint64_t used = SkinHeaderSize;
    for (int32_t role = 0; role < SkinRecordCount; ++role) {
        const SkinImage& image = skin.images[role];
        Require(image.present == (skin.recordSize[role] != 0));
        if (!image.present) {
            continue;
        }
        used += skin.recordSize[role];
        Require(image.width > 0 && image.height > 0 && image.stride >= 3 * image.width && image.stride % 4 == 0);
        Require(image.pixels.size() == static_cast<size_t>(image.stride) * image.height);
        Require(skin.recordSize[role] == 5u + 3u * image.width * image.height);
        // The allocation stays within twice the record's own bytes.
        Require(image.pixels.size() <= 2u * skin.recordSize[role]);
    }
    // Every record that is present lies wholly inside the input.
    Require(used == SkinHeaderSize || used <= size);
    Require(SkinFileExtent(data, size) == used);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ParsedSkin skin;
    int32_t result = ParseSkin(data, size, &skin);
    CheckParsed(data, size, result, skin);
    if (result != SkinParsed) {
        return 0;
    }
    // The back buffer is made once; each input starts without pictures.
    static bool surfaceMade = false;
    if (!surfaceMade) {
        ResetMemorySurface();
        surfaceMade = true;
    }
    ReleaseSkinPictures();
    std::memset(&skinLayout, 0, sizeof skinLayout);
    std::memset(&game, 0, sizeof game);
    ResetSettings();
    ResetHighScores();
    Require(InstallSkin(skin, "fuzz.skn") == 0);
    // Hostile game values taken from the input, as a saved file could bring them.
    for (int32_t i = 0; i < CellCount; ++i) {
        game.board[i] = size > 0 ? static_cast<int8_t>(data[i % size]) % 9 - 1 : EmptyCell;
    }
    for (int32_t i = 0; i < NextBallCount; ++i) {
        uint8_t b = size > 0 ? data[(7 * i + 3) % size] : 0;
        game.next[i] = NextBall{b % 10 - 1, b / 10 % 11 - 1, b / 3 % 11 - 1};
    }
    game.score = static_cast<int32_t>(size * 2654435761u);
    game.gameType = size > 13 ? data[13] % 5 : 0;
    settings.hintMode = size > 14 ? data[14] % 6 - 1 : 3;
    DrawBoard();
    DrawScore();
    DrawBestScore();
    DrawClock();
    DrawNextPreview();
    DrawNextHints();
    DrawGameType();
    EraseCell(8, 8);
    DrawBallAt(-5, 1000, 6, 24);
    PaintMemoryWindow();
    return 0;
}

// game_random.cpp: the game's generator, version 1: PCG32 streams started from SplitMix64 of (seed, turn, stream).
#include "engine/game_random.h"

#include "engine/game_state.h"
#include "engine/seams.h"

namespace {

constexpr uint64_t PcgMultiplier = 6364136223846793005ULL;
constexpr uint64_t PcgIncrement = 1442695040888963407ULL;

// Which stream a start is for; part of the value the stream starts from.
constexpr uint64_t StreamColours = 0;
constexpr uint64_t StreamCells = 1;
constexpr uint64_t StreamRepick = 2;

// SplitMix64's finaliser: nearby inputs (seeds one apart, the next turn) give unrelated outputs.
uint64_t Mix(uint64_t z)
{
    z += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30u)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27u)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31u);
}

uint64_t StreamStart(uint64_t seed, uint32_t turn, uint64_t stream)
{
    return Mix(Mix(seed) ^ ((static_cast<uint64_t>(turn) << 2u) | stream));
}

// One PCG32 (XSH-RR) output from the stream's state, which moves on.
uint32_t Step(uint64_t& state)
{
    uint64_t old = state;
    state = old * PcgMultiplier + PcgIncrement;
    uint32_t xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

// 0..n-1 without bias: outputs in the last, incomplete run of n values are drawn again (for n = 7 or 9 that
// happens about once in a billion draws, and the same way for every player).
int32_t Below(uint64_t& state, uint32_t n)
{
    uint32_t limit = UINT32_MAX - UINT32_MAX % n;
    for (;;) {
        uint32_t value = Step(state);
        if (value < limit) return static_cast<int32_t>(value % n);
    }
}

void StartStreams()
{
    game.colourDraws = StreamStart(game.seed, game.turn, StreamColours);
    game.cellDraws = StreamStart(game.seed, game.turn, StreamCells);
}

}  // namespace

void StartGameGenerator(uint64_t seed)
{
    game.seed = seed % SeedCount;
    game.turn = 0;
    StartStreams();
}

void StartNextTurn()
{
    game.turn++;
    StartStreams();
}

void StartRepickDraws() { game.cellDraws = StreamStart(game.seed, game.turn, StreamRepick); }

int32_t DrawColour() { return Below(game.colourDraws, static_cast<uint32_t>(ColorCount)); }
int32_t DrawCellCoordinate() { return Below(game.cellDraws, static_cast<uint32_t>(BoardSize)); }

uint64_t PickOrdinarySeed()
{
    // Two 32-bit draws make 64 bits; the modulo's bias over 2^64 is far below one in a million.
    uint64_t high = RandomNumber();
    uint64_t low = RandomNumber();
    return ((high << 32u) | low) % OrdinarySeedCount;
}

// random_numbers.cpp: a 32-bit PCG generator (XSH-RR output over a 64-bit LCG) serving RandomNumber.
#include "game/random_numbers.h"

#include "engine/seams.h"
#include "game/flow_state.h"

namespace {

constexpr uint64_t PcgMultiplier = 6364136223846793005ULL;
// Any odd increment selects one of the generator's streams; this one is PCG's reference stream.
constexpr uint64_t PcgIncrement = 1442695040888963407ULL;

uint32_t StepGenerator()
{
    uint64_t old = flow.randomState;
    flow.randomState = old * PcgMultiplier + PcgIncrement;
    uint32_t xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

}  // namespace

uint32_t RandomSeedFromTime(uint16_t milliseconds, uint16_t second, uint16_t minute, uint16_t hour)
{
    return static_cast<uint32_t>(milliseconds) + static_cast<uint32_t>(second) +
           static_cast<uint32_t>(minute) * static_cast<uint32_t>(hour);
}

void SeedRandomNumbers(uint32_t seed)
{
    // PCG's own seeding: the seed enters between two steps, so nearby seeds give unrelated sequences.
    flow.randomState = 0;
    StepGenerator();
    flow.randomState += seed;
    StepGenerator();
}

uint32_t RandomNumber() { return StepGenerator(); }

/*
 * Runs two independent pseudo-random generators, each of which steps its own 32-bit global state
 * and returns it, never 0.
 */
#include "messages/Random.h"

namespace
{
std::uint32_t gRandC = 0;
std::uint32_t gRandS = 0;

constexpr std::uint32_t kMultiplierC = 196314165;
constexpr std::uint32_t kIncrementC = 907633515;
constexpr std::uint32_t kZeroStateS = 4711;
constexpr std::uint32_t kFeedbackS = 0x1D872B41;
} // namespace

void Rnd_SetSeedC(std::uint32_t seed)
{
    gRandC = seed;
}

std::uint32_t Rnd_GetC()
{
    // Wraps modulo 2^32; seed 0 gives 907633515 first.
    gRandC = gRandC * kMultiplierC + kIncrementC;
    if (gRandC == 0)
    {
        gRandC = kIncrementC;
    }
    return gRandC;
}

void Rnd_SetSeedS(std::uint32_t seed)
{
    gRandS = seed;
}

std::uint32_t Rnd_GetS()
{
    // A zero state would shift to zero forever; seed 0 gives 9422 first.
    const std::uint32_t s = gRandS == 0 ? kZeroStateS : gRandS;
    std::uint32_t next = s << 1;
    if (s & 0x80000000u)
    {
        next ^= kFeedbackS;
    }
    gRandS = next;
    return next;
}

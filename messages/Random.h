#pragma once

#include <cstdint>

// Two small pseudo-random generators with process-wide state (0 at load).
// Main thread only.

// Linear congruential: state = state * 196314165 + 907633515 (mod 2^32); a
// state of 0 is replaced by 907633515. Returns the new state.
void Rnd_SetSeedC(std::uint32_t seed);
std::uint32_t Rnd_GetC();

// Shift register: a state of 0 counts as 4711; the state shifts left by one,
// XORed with 0x1D872B41 when its top bit was set. Returns the new state.
void Rnd_SetSeedS(std::uint32_t seed);
std::uint32_t Rnd_GetS();

#pragma once

// Coefficient lists of the synth that some texts recompute a time or gain
// from: 128 entries each, entry i for parameter value i. The fixed-point lists
// hold signed 32-bit numbers in which 2^23 stands for 1.0, unless said otherwise.

#include <array>
#include <cstdint>

namespace ParamText
{
// Envelope-follower attack, a one-pole step at 96 kHz: entry 0 is 2^23 - 1, entry i
// from 1 is floor(2^23 x (1 - 10^(-2 / (96000 x 0.0005 x 2000^(i/127))))).
extern std::array<std::int32_t, 128> const envFollowAttack;

// Envelope-follower release: entry i is
// floor(2^23 x (1 - 10^(-2 / (96000 x 0.01 x 300^(i/127))))).
extern std::array<std::int32_t, 128> const envFollowRelease;

// Noise-gate release, a one-pole multiplier at 24 kHz, rising toward 2^23.
extern std::array<std::int32_t, 128> const noiseGateRelMult;

// Exponential glide multiplier at 24 kHz, read as (2 x entry - 2^23) / 2^23.
extern std::array<std::int32_t, 128> const envDcyMult;

// Linear glide step per sample at 24 kHz.
extern std::array<std::int32_t, 128> const envLinAdd;

// Amplifier gains in units of 2^-21 (2097152 is gain 1), the integer part of:
// v x 2^21 / 96 up to 24; 2^19 x 2^((v - 24)/20) up to 64; 2^21 x 2^((v - 64)/32) up
// to 96; 2^22 x 2^((v - 96)/31) up to 126; 2^23 - 1 for 127.
extern std::array<std::int32_t, 128> const ampGainNew;

} // namespace ParamText

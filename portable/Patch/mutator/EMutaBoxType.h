#pragma once

#include <cstdint>

// The three boxes of individuals the patch mutator keeps beside a patch.
enum EMutaBoxType : std::int32_t
{
    // Slots 0..7: children 0..5, the mother (6) and the father (7).
    kMutaBoxPopulation = 0,
    // Slots 0..23: three rows of eight, row r holding 8r..8r + 7.
    kMutaBoxStorage = 1,
    // Slots 0..9: the mutator's copy of the patch's own variations.
    kMutaBoxVariations = 2
};

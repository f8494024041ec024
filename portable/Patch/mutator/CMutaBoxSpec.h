#pragma once

#include "portable/Patch/mutator/EMutaBoxType.h"

#include <cstdint>

// One individual of the mutator: a box and a slot in it. An index below 0
// names no individual (no box focused).
struct CMutaBoxSpec
{
    EMutaBoxType fType = kMutaBoxPopulation;
    std::int32_t fIndex = -1;

    static const CMutaBoxSpec kMother;
    static const CMutaBoxSpec kFather;

    bool IsValid() const { return fIndex >= 0; }
    // The box as a mutator message's target: 2 (none) for an index below 0,
    // else 0 for the population and 1 for any other box type.
    std::int32_t GetTarget() const
    {
        if (fIndex < 0)
            return 2;
        return fType == kMutaBoxPopulation ? 0 : 1;
    }

    friend bool operator==(CMutaBoxSpec const&, CMutaBoxSpec const&) = default;
};

inline const CMutaBoxSpec CMutaBoxSpec::kMother{kMutaBoxPopulation, 6};
inline const CMutaBoxSpec CMutaBoxSpec::kFather{kMutaBoxPopulation, 7};

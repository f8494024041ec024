#pragma once

#include "portable/Utility/CRangeLimit.h"

#include <compare>

// One location of the instrument's flash memory: a bank 0..31 and a location
// 0..127 within it; values that enter it are clamped into range. Ordered by
// bank, then location.
class CFlashEntry
{
public:
    using TBank = CRangeLimit<unsigned char, (unsigned char)0, 31, TagFlashBankNumber>;
    using TLocation = CRangeLimit<unsigned char, (unsigned char)0, 127, TagFlashProgramNumber>;

    TBank fBank;
    TLocation fLocation;

    constexpr CFlashEntry() = default;
    constexpr CFlashEntry(TBank bank, TLocation location) : fBank(bank), fLocation(location) {}

    friend constexpr bool operator==(const CFlashEntry&, const CFlashEntry&) = default;
    friend constexpr auto operator<=>(const CFlashEntry&, const CFlashEntry&) = default;
};

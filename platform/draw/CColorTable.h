#pragma once

#include "platform/draw/SColor.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace NSPlatform
{

// The colours of an indexed (8-bit) surface: up to 256 entries and a seed that
// tells copies of one table apart from changed tables. A new table takes a
// fresh seed from the program-wide counter. Main thread only.
class CColorTable
{
public:
    // 256 entries, all black, with a fresh seed.
    CColorTable();
    explicit CColorTable(std::vector<SColor> entries);

    std::size_t Size() const { return fEntries.size(); }
    SColor Get(std::size_t index) const
    {
        return index < fEntries.size() ? fEntries[index] : SColor{};
    }
    void Set(std::size_t index, SColor colour);
    const std::vector<SColor>& Entries() const { return fEntries; }

    std::uint32_t Seed() const { return fSeed; }
    void SetSeed(std::uint32_t seed) { fSeed = seed; }

    // The index of the entry nearest to the colour (by the sum of the squared
    // differences of the high bytes); the first of equals wins.
    std::uint8_t NearestIndex(std::uint8_t red, std::uint8_t green, std::uint8_t blue) const;

    // The next value of the program-wide seed counter.
    static std::uint32_t NextSeed();

private:
    std::vector<SColor> fEntries;
    std::uint32_t fSeed;
    // Colours already looked up (24-bit key), cleared when an entry changes.
    mutable std::unordered_map<std::uint32_t, std::uint8_t> fInverse;
};

} // namespace NSPlatform

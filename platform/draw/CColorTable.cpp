/*
 * Holds an indexed palette and finds the entry closest to a colour. A lookup scans the entries
 * once per colour and remembers the answer; setting an entry forgets all answers. Both
 * constructors leave between 1 and 256 entries, so an index fits in a byte.
 */
#include "platform/draw/CColorTable.h"

namespace NSPlatform
{

namespace
{
std::uint32_t gSeedCounter = 1024;
}

std::uint32_t CColorTable::NextSeed()
{
    return ++gSeedCounter;
}

CColorTable::CColorTable() : fEntries(256), fSeed(NextSeed()) {}

CColorTable::CColorTable(std::vector<SColor> entries)
    : fEntries(std::move(entries)), fSeed(NextSeed())
{
    if (fEntries.size() > 256)
        fEntries.resize(256);
    // With an empty table NearestIndex would return 0 for an entry that does not exist.
    if (fEntries.empty())
        fEntries.resize(1);
}

void CColorTable::Set(std::size_t index, SColor colour)
{
    if (index >= fEntries.size())
        return;
    fEntries[index] = colour;
    fInverse.clear();
}

std::uint8_t CColorTable::NearestIndex(std::uint8_t red, std::uint8_t green,
                                       std::uint8_t blue) const
{
    const std::uint32_t key = (std::uint32_t(red) << 16) | (std::uint32_t(green) << 8) | blue;
    if (auto found = fInverse.find(key); found != fInverse.end())
        return found->second;
    long best = -1;
    std::size_t bestIndex = 0;
    for (std::size_t i = 0; i < fEntries.size(); ++i)
    {
        const long dr = long(fEntries[i].RedByte()) - red;
        const long dg = long(fEntries[i].GreenByte()) - green;
        const long db = long(fEntries[i].BlueByte()) - blue;
        const long d = dr * dr + dg * dg + db * db;
        // best is -1 until the first entry is measured, since a squared distance is at least 0;
        // red 250 against 255 with the rest equal gives 25.
        if (best < 0 || d < best)
        {
            best = d;
            bestIndex = i;
            if (d == 0)
                break;
        }
    }
    fInverse.emplace(key, static_cast<std::uint8_t>(bestIndex));
    return static_cast<std::uint8_t>(bestIndex);
}

} // namespace NSPlatform

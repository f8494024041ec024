/*
 * Builds the standard 256-colour table on the first call to Get and hands out that same constant
 * object from then on.
 */
#include "platform/draw/CStandardColorTable.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace NSPlatform
{

namespace
{
CColorTable Make()
{
    constexpr std::array<std::uint8_t, 6> kCube = {0xFF, 0xCC, 0x99, 0x66, 0x33, 0x00};
    // The cube's own steps are left out, so no ramp entry repeats a cube colour.
    constexpr std::array<std::uint8_t, 10> kRamp = {0xEE, 0xDD, 0xBB, 0xAA, 0x88,
                                                    0x77, 0x55, 0x44, 0x22, 0x11};
    std::vector<SColor> entries;
    entries.reserve(256);
    // Skipping black leaves 6 * 6 * 6 - 1 = 215 entries, so the four ramps take 215 to 254 and
    // black lands on 255.
    for (std::uint8_t red : kCube)
        for (std::uint8_t green : kCube)
            for (std::uint8_t blue : kCube)
                if (red != 0 || green != 0 || blue != 0)
                    entries.push_back(SColor::FromBytes(red, green, blue));
    for (std::uint8_t step : kRamp)
        entries.push_back(SColor::FromBytes(step, 0, 0));
    for (std::uint8_t step : kRamp)
        entries.push_back(SColor::FromBytes(0, step, 0));
    for (std::uint8_t step : kRamp)
        entries.push_back(SColor::FromBytes(0, 0, step));
    for (std::uint8_t step : kRamp)
        entries.push_back(SColor::FromBytes(step, step, step));
    entries.push_back(SColor::FromBytes(0, 0, 0));
    return CColorTable(std::move(entries));
}
} // namespace

const CColorTable& CStandardColorTable::Get()
{
    static const CColorTable table = Make();
    return table;
}

} // namespace NSPlatform

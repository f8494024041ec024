/*
 * Builds the table of message lengths from ranges of status bytes; entries that no step sets stay
 * 0.
 */
#include "Vostrane/Core/midi/MIDIMessageSizes.h"

#include <array>

namespace NSVostrane
{

namespace
{

constexpr std::array<u8, 256> MakeSizes()
{
    std::array<u8, 256> sizes{};
    for (int s = 0x80; s <= 0xBF; ++s)
        sizes[s] = 3;
    for (int s = 0xC0; s <= 0xDF; ++s)
        sizes[s] = 2;
    for (int s = 0xE0; s <= 0xEF; ++s)
        sizes[s] = 3;
    sizes[0xF1] = 2;
    sizes[0xF2] = 3;
    sizes[0xF3] = 2;
    for (int s : {0xF4, 0xF5, 0xF6})
        sizes[s] = 1;
    for (int s = 0xF8; s <= 0xFF; ++s)
        sizes[s] = 1;
    return sizes;
}

} // namespace

// The initialiser is a constant expression, so the table is filled before run-time initialisers in
// other files can read it.
const std::array<u8, 256> gStatusByteToMessageSizeArray = MakeSizes();

} // namespace NSVostrane

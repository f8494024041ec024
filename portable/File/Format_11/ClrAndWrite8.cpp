/*
 * Replaces a group of one to eight bits inside one or two bytes by masking out the old bits and
 * OR-ing in the new ones.
 */
#include "portable/File/Format_11/ClrAndWrite8.h"

#include "portable/Utility/XMStreamOverflow.h"

void ClrAndWrite8(std::span<std::uint8_t> bytes, unsigned offset, unsigned value, unsigned n)
{
    // The size test rounds up to whole bytes: offset 6 with n 5 gives 18 / 8 = 2.
    if (n < 1 || n > 8 || offset > 7 || bytes.size() < (offset + n + 7) / 8)
    {
        throw XMStreamOverflow();
    }
    const unsigned bits = value & ((1u << n) - 1);
    const unsigned end = offset + n;
    if (end <= 8)
    {
        const unsigned shift = 8 - end;
        const unsigned mask = ((1u << n) - 1) << shift;
        bytes[0] = static_cast<std::uint8_t>((bytes[0] & ~mask) | (bits << shift));
        return;
    }
    // The group crosses: its high part ends the first byte, its low part
    // starts the second.
    const unsigned low = end - 8;
    // With offset 6 and n 5, low is 3 and high is 2: value 10110 puts 10 at the end of bytes[0]
    // and 110 at the top of bytes[1].
    const unsigned high = n - low;
    const unsigned highMask = (1u << high) - 1;
    bytes[0] = static_cast<std::uint8_t>((bytes[0] & ~highMask) | (bits >> low));
    const unsigned lowShift = 8 - low;
    const unsigned lowMask = ((1u << low) - 1) << lowShift;
    bytes[1] =
        static_cast<std::uint8_t>((bytes[1] & ~lowMask) | ((bits & ((1u << low) - 1)) << lowShift));
}

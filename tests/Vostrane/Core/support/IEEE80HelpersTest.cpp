/*
 * Checks the conversion of numbers to and from the ten-byte extended format, stored with the high
 * byte first. Some tests compare exact bytes, others pack a value and expect the same one back.
 * The integer forms share the format, so values packed as double are also read as integers.
 */
#include "Vostrane/Core/support/IEEE80Helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using namespace NSVostrane;

std::vector<u8> Packed(double x)
{
    // The filler 0xEE would show up in the comparisons if packing left a byte unwritten.
    std::vector<u8> p(10, 0xEE);
    PackIEEE80Big(p.data(), x);
    return p;
}

TEST(IEEE80Helpers, SampleRate)
{
    const std::vector<u8> p = Packed(44100.0);
    // 44100 lies between 2^15 and 2^16, so the exponent is 16383 + 15 = 0x400E. The mantissa
    // begins with 0xAC44, which is 44100 with its top bit already set.
    EXPECT_EQ(p, (std::vector<u8>{0x40, 0x0E, 0xAC, 0x44, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(UnpackIEEE80Big(p.data()), 44100.0);
}

TEST(IEEE80Helpers, Zero)
{
    EXPECT_EQ(Packed(0.0), std::vector<u8>(10, 0));
    const std::vector<u8> zero(10, 0);
    EXPECT_EQ(UnpackIEEE80Big(zero.data()), 0.0);
}

TEST(IEEE80Helpers, NegativeValueHasTheSignBit)
{
    const std::vector<u8> p = Packed(-48000.0);
    EXPECT_EQ(p[0] & 0x80, 0x80);
    EXPECT_EQ(UnpackIEEE80Big(p.data()), -48000.0);
}

TEST(IEEE80Helpers, RoundTrips)
{
    // The values just below 8 and 1 have a mantissa of ones throughout, where any rounding up
    // would reach the next power of two.
    for (double x : {1.0, 0.5, 8.0, 96000.0, 22050.0, 1.0 / 3.0, 1e-300, 1e300, 123456.789,
                     std::nextafter(8.0, 0.0), std::nextafter(1.0, 0.0)})
    {
        const std::vector<u8> p = Packed(x);
        EXPECT_EQ(p[2] & 0x80, 0x80) << x; // the integer bit is set
        EXPECT_EQ(UnpackIEEE80Big(p.data()), x) << x;
    }
}

TEST(IEEE80Helpers, Longs)
{
    u8 p[10];
    PackIEEE80BigFromLong(p, 8000);
    EXPECT_EQ(UnpackIEEE80BigToLong(p), 8000);
    PackIEEE80BigFromLong(p, -7);
    EXPECT_EQ(UnpackIEEE80BigToLong(p), -7);
    // Fractions are cut toward zero on both sides, 2.75 to 2 and -2.75 to -2, and a value too
    // large for 32 bits stops at the maximum.
    PackIEEE80Big(p, 2.75);
    EXPECT_EQ(UnpackIEEE80BigToLong(p), 2);
    PackIEEE80Big(p, -2.75);
    EXPECT_EQ(UnpackIEEE80BigToLong(p), -2);
    PackIEEE80Big(p, 1e12);
    EXPECT_EQ(UnpackIEEE80BigToLong(p), 2147483647);
}
} // namespace

/*
 * Converts doubles and 32-bit integers to and from ten-byte extended floats. The integer functions
 * go through the double ones, so a double's 53-bit precision bounds what packing can carry. The
 * 64-bit mantissa is handled as two 32-bit words, each exactly representable in a double.
 */
#include "Vostrane/Core/support/IEEE80Helpers.h"

#include "Vostrane/Core/support/ByteOrderHelpers.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace NSVostrane
{

namespace
{
constexpr int kBias = 16383;
constexpr double kTwoTo32 = 4294967296.0;
} // namespace

void PackIEEE80Big(u8* p, double x)
{
    if (x == 0)
    {
        std::memset(p, 0, 10);
        return;
    }
    const bool negative = x < 0;
    x = std::fabs(x);
    // floor(log2 x) taken exactly from the binary exponent, so that values
    // just below a power of two still get a mantissa with its top bit set.
    int binaryExponent = 0;
    std::frexp(x, &binaryExponent);
    // frexp returns a fraction in [0.5, 1), so its exponent is one above floor(log2 x). For 44100
    // it gives 16, so e is 16398 (0x400E), and m becomes 44100 * 2^16, a high word of 0xAC440000.
    const int e = binaryExponent - 1 + kBias;
    const double m = std::ldexp(x, 16414 - e); // in [2^31, 2^32)
    const double high = std::floor(m);
    const double low = std::floor((m - high) * kTwoTo32);
    Pack16BitUnsignedBig(p, static_cast<u16>(e | (negative ? 0x8000 : 0)));
    Pack32BitUnsignedBig(p + 2, static_cast<u32>(high));
    Pack32BitUnsignedBig(p + 6, static_cast<u32>(low));
}

double UnpackIEEE80Big(const u8* p)
{
    const u16 exponentWord = Unpack16BitUnsignedBig(p);
    const u32 high = Unpack32BitUnsignedBig(p + 2);
    const u32 low = Unpack32BitUnsignedBig(p + 6);
    if (exponentWord == 0 && high == 0 && low == 0)
    {
        return 0.0;
    }
    const int exponent = (exponentWord & 0x7FFF) - kBias;
    // The top bit of the high word weighs 2^exponent, hence its scale of exponent - 31; the low
    // word lies 32 bits further down.
    const double value = std::ldexp(static_cast<double>(low), exponent - 63) +
                         std::ldexp(static_cast<double>(high), exponent - 31);
    return (exponentWord & 0x8000) != 0 ? -value : value;
}

void PackIEEE80BigFromLong(u8* p, s32 v)
{
    PackIEEE80Big(p, static_cast<double>(v));
}

s32 UnpackIEEE80BigToLong(const u8* p)
{
    const double value = std::trunc(UnpackIEEE80Big(p));
    // A NaN would pass both range tests below and reach the cast, which is undefined for values
    // outside s32.
    if (std::isnan(value))
    {
        return 0;
    }
    if (value >= 2147483647.0)
    {
        return std::numeric_limits<s32>::max();
    }
    if (value <= -2147483648.0)
    {
        return std::numeric_limits<s32>::min();
    }
    return static_cast<s32>(value);
}

} // namespace NSVostrane

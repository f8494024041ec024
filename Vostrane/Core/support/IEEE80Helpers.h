#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// The 80-bit IEEE 754 extended floating-point format in big-endian byte
// order, as audio files store sample rates: bytes 0..1 the sign and biased
// exponent (bias 16383), bytes 2..5 the high and 6..9 the low word of the
// mantissa, whose top bit is the explicit integer bit. Infinities and NaNs
// are not handled.
namespace NSVostrane
{

// x = 0 gives ten zero bytes.
void PackIEEE80Big(u8* p, double x);

// All of exponent and mantissa zero gives 0.0.
double UnpackIEEE80Big(const u8* p);

void PackIEEE80BigFromLong(u8* p, s32 v);

// The unpacked value truncated toward zero, held to the 32-bit range.
s32 UnpackIEEE80BigToLong(const u8* p);

} // namespace NSVostrane

#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// 7-bit-clean packing of 8-bit data: every 7 data bytes become a frame of 8
// bytes, the 7 bytes without their top bit and then a byte that collects the
// top bits (bit 6 from the first byte down to bit 0 from the seventh).
namespace NSVostrane::MAX_PACKED_7BIT
{

// One frame: 7 bytes of in7 into 8 bytes of out8.
void PackFrame(u8* out8, const u8* in7);

// The inverse: 8 bytes of in8 into 7 bytes of out7.
void UnpackFrame(const u8* in8, u8* out7);

// ceil(n / 7) * 8: the packed size of n bytes.
s32 EightBitSizeTo7Bit(s32 n);

// Packs n bytes into EightBitSizeTo7Bit(n) bytes; the last frame is filled
// up with zero bytes.
void Pack(u8* out, const u8* in, s32 n);

// Unpacks the frames of in (EightBitSizeTo7Bit(n) bytes) and writes exactly n bytes.
void Unpack(const u8* in, u8* out, s32 n);

} // namespace NSVostrane::MAX_PACKED_7BIT

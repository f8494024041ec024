/*
 * Converts between 8-bit data and frames whose bytes all stay below 128. Pack and Unpack walk the
 * data seven bytes at a time and pass each step through a local frame, so that the frame functions
 * can handle full frames even when the data ends early.
 */
#include "Vostrane/Core/support/Packed7Bit.h"

#include <algorithm>

namespace NSVostrane::MAX_PACKED_7BIT
{

namespace
{
constexpr s32 kFrameData = 7;
constexpr s32 kFrameSize = 8;
} // namespace

void PackFrame(u8* out8, const u8* in7)
{
    u8 topBits = 0;
    for (s32 i = 0; i < kFrameData; ++i)
    {
        out8[i] = static_cast<u8>(in7[i] & 127);
        topBits = static_cast<u8>(topBits | ((in7[i] >> 7) << (6 - i)));
    }
    out8[kFrameData] = topBits;
}

void UnpackFrame(const u8* in8, u8* out7)
{
    const u8 topBits = in8[kFrameData];
    for (s32 i = 0; i < kFrameData; ++i)
    {
        out7[i] = static_cast<u8>((in8[i] & 127) | (((topBits >> (6 - i)) & 1) << 7));
    }
}

s32 EightBitSizeTo7Bit(s32 n)
{
    // Rounds up to whole frames: 10 bytes need 2 frames, 16 bytes.
    return (n + kFrameData - 1) / kFrameData * kFrameSize;
}

void Pack(u8* out, const u8* in, s32 n)
{
    for (s32 done = 0; done < n; done += kFrameData)
    {
        u8 frame[kFrameData] = {};
        std::copy_n(in + done, std::min(kFrameData, n - done), frame);
        PackFrame(out, frame);
        out += kFrameSize;
    }
}

void Unpack(const u8* in, u8* out, s32 n)
{
    for (s32 done = 0; done < n; done += kFrameData)
    {
        u8 frame[kFrameData];
        UnpackFrame(in, frame);
        // UnpackFrame writes seven bytes, so only the remaining ones are copied to out.
        std::copy_n(frame, std::min(kFrameData, n - done), out + done);
        in += kFrameSize;
    }
}

} // namespace NSVostrane::MAX_PACKED_7BIT

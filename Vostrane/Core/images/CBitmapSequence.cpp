/*
 * Works out where a frame lies in a horizontal strip.
 */
#include "Vostrane/Core/images/CBitmapSequence.h"

namespace NSVostrane
{

CLocalRect CBitmapSequence::GetFrameRect(s16 bitmapWidth, s16 bitmapHeight, u16 frame) const
{
    if (fFrames == 0)
        return CLocalRect(0, 0, 0, 0);
    // The added 1 stands for a gap after the last frame: 32 pixels with 3 frames give 33 / 3 - 1 =
    // 10, and frame 2 starts at 22.
    const s32 width = (s32(bitmapWidth) + 1) / fFrames - 1;
    const s32 left = s32(frame) * (width + 1);
    return CLocalRect(static_cast<s16>(left), 0, static_cast<s16>(left + width), bitmapHeight);
}

} // namespace NSVostrane

/*
 * Places frames in a vertical strip from fixed geometry, ignoring the bitmap's size.
 */
#include "Vostrane/Core/images/CFilmStrip.h"

namespace NSVostrane
{

CFilmStrip::CFilmStrip(const TBitmapID& id, u16 frames, s16 frameLeft, s16 frameTop, s16 frameWidth,
                       s16 frameHeight)
    : CABCBitmapSequence(id, frames), fFrameLeft(frameLeft), fFrameTop(frameTop),
      fFrameWidth(frameWidth), fFrameHeight(frameHeight)
{
}

CLocalRect CFilmStrip::GetFrameRect(s16, s16, u16 frame) const
{
    // With a top of 8 and a height of 48, frame 2 starts at 8 + 2 x 64 = 136. The frame number is
    // not checked against the count.
    const s32 top = fFrameTop + s32(frame) * (fFrameHeight + 16);
    return CLocalRect(fFrameLeft, static_cast<s16>(top), static_cast<s16>(fFrameLeft + fFrameWidth),
                      static_cast<s16>(top + fFrameHeight));
}

} // namespace NSVostrane

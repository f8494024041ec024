#pragma once

#include "Vostrane/Core/images/CABCBitmapSequence.h"

namespace NSVostrane
{

// Frames one below another from (left, top), each width x height, with gaps of
// 16 pixels; the bitmap's own size takes no part.
class CFilmStrip : public CABCBitmapSequence
{
public:
    CFilmStrip(const TBitmapID& id, u16 frames, s16 frameLeft, s16 frameTop, s16 frameWidth,
               s16 frameHeight);
    CLocalRect GetFrameRect(s16 bitmapWidth, s16 bitmapHeight, u16 frame) const override;

private:
    s16 fFrameLeft;
    s16 fFrameTop;
    s16 fFrameWidth;
    s16 fFrameHeight;
};

} // namespace NSVostrane

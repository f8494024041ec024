#pragma once

#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/images/TBitmapID.h"
#include "Vostrane/Core/support/IntTypes.h"

namespace NSVostrane
{

// Several frames inside one bitmap, named by its id; a plain description that
// owns no bitmap. Rectangles are (left, top, right, bottom) in the bitmap.
class CABCBitmapSequence
{
public:
    CABCBitmapSequence(const TBitmapID& id, u16 frames) : fFrames(frames), fBitmapID(id) {}
    virtual ~CABCBitmapSequence() = default;

    // The frame's rectangle in a bitmap of that size; the base has none
    // (the empty rectangle).
    virtual CLocalRect GetFrameRect(s16 bitmapWidth, s16 bitmapHeight, u16 frame) const;
    u16 GetFrameCount() const { return fFrames; }
    const TBitmapID& GetBitmapID() const { return fBitmapID; }

protected:
    u16 fFrames;
    TBitmapID fBitmapID;
};

} // namespace NSVostrane

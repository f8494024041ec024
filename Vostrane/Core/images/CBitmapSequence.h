#pragma once

#include "Vostrane/Core/images/CABCBitmapSequence.h"

namespace NSVostrane
{

// Frames side by side in one row, separated by one-pixel gaps: frame k of n in
// a bitmap W wide is (W + 1) / n - 1 pixels wide and starts at k times that
// width plus one.
class CBitmapSequence : public CABCBitmapSequence
{
public:
    using CABCBitmapSequence::CABCBitmapSequence;
    CLocalRect GetFrameRect(s16 bitmapWidth, s16 bitmapHeight, u16 frame) const override;
};

} // namespace NSVostrane

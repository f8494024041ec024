#pragma once

#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/support/IntTypes.h"

namespace NSVostrane
{

// How a view wants to be sized: its frame and view size properties, its
// vertical and horizontal alignment and border, and its minimum size as a
// rectangle in window-local coordinates. A view keeps its own copy
// (CView::SetSizerInfo); no layout of the framework reads it yet.
class CSizerInfo
{
public:
    s32 fFrameSizeProperty = 0;
    s32 fViewSizeProperty = 0;
    s32 fVerticalAlignment = 0;
    s32 fHorizontalAlignment = 0;
    s16 fVerticalBorder = 0;
    s16 fHorizontalBorder = 0;
    CLocalRect fMinViewSize;
};

} // namespace NSVostrane

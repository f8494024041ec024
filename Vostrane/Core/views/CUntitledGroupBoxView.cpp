/*
 * Draws the platform's group frame and limits the repainting after a move or resize to the frame's
 * strip. The custom invalidate mode makes CView hand such changes to CustomInvalidate, while a
 * change of the enabled state repaints the whole box.
 */
#include "Vostrane/Core/views/CUntitledGroupBoxView.h"

#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/ThemeDrawingHelpers.h"

namespace NSVostrane
{
namespace
{
// Takes the interior out of the rectangle and invalidates what remains. The strip reaches one
// pixel further in than the 4 of GetInnerRect.
void InvalidateRing(CView& view, const CLocalRect& rect)
{
    CLocalRect interior = rect;
    interior.Shrink(5);
    CRegion ring(&rect);
    ring.SubRectangle(&interior);
    view.Invalidate(&ring, false);
}
} // namespace

CUntitledGroupBoxView::CUntitledGroupBoxView(CGroupView* parent) : CGroupView(parent)
{
    SetInvalidateMode(kInvalidateCustom);
    SetTransparentMode(kViewRectAllTransparent);
}

CUntitledGroupBoxView::CUntitledGroupBoxView(CGroupView* parent, const CDialogItemInfo* item)
    : CGroupView(parent, item)
{
    SetInvalidateMode(kInvalidateCustom);
    SetTransparentMode(kViewRectAllTransparent);
}

CLocalRect CUntitledGroupBoxView::GetInnerRect() const
{
    CLocalRect r = GetRect();
    r.Shrink(4);
    return r;
}

void CUntitledGroupBoxView::DrawExceptSubViews()
{
    CCanvas canvas(GetCanvasSpec());
    MacDrawPrimaryGroup(canvas, GetRect(), fDrawnEnabledFlag);
}

void CUntitledGroupBoxView::UpdateGraphics()
{
    if (fDrawnEnabledFlag != IsEnabled())
    {
        fDrawnEnabledFlag = IsEnabled();
        Invalidate(true);
    }
    // The children get their pass whether or not the frame changed.
    CGroupView::UpdateGraphics();
}

void CUntitledGroupBoxView::CustomInvalidate(const CLocalRect* oldRect, const CLocalRect* newRect)
{
    // The old strip has to be cleared of the frame and the new one has to receive it.
    InvalidateRing(*this, *oldRect);
    InvalidateRing(*this, *newRect);
}

} // namespace NSVostrane

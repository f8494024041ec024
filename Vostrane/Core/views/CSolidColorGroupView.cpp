/*
 * Fills the group's whole rectangle with the stored colour and declares it opaque, so that
 * PunchOutDrawingAreaFromRegion can take the rectangle out of the region it is given.
 */
#include "Vostrane/Core/views/CSolidColorGroupView.h"

#include "Vostrane/Core/draw/CCanvas.h"

namespace NSVostrane
{

CSolidColorGroupView::CSolidColorGroupView(CGroupView* parent) : CGroupView(parent)
{
    SetTransparentMode(kViewRectAllOpaque);
    // A flat fill needs no full repaint when just the size changes.
    SetInvalidateMode(kInvalidateNewArea);
}

CSolidColorGroupView::CSolidColorGroupView(CGroupView* parent, const CViewItemInfo* info)
    : CGroupView(parent, info)
{
    SetTransparentMode(kViewRectAllOpaque);
    SetInvalidateMode(kInvalidateNewArea);
}

void CSolidColorGroupView::DrawExceptSubViews()
{
    CCanvas canvas(GetCanvasSpec());
    const CLocalRect r = GetRect();
    canvas.DrawRect(&r, fBackgroundColor);
}

} // namespace NSVostrane

/*
 * Paints a group view's whole rectangle in fBackgroundColor, which is why both constructors
 * declare the view opaque.
 */
#include "Vostrane/Core/CSolidColorGroupView.h"

#include "Vostrane/Core/CCanvas.h"

namespace NSVostrane
{

CSolidColorGroupView::CSolidColorGroupView(CGroupView* parent) : CGroupView(parent)
{
    SetTransparentMode(kViewRectAllOpaque);
    SetInvalidateMode(kInvalidateNewArea);
}

// Repeats the settings of the other constructor, so a change to one belongs in both.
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

/*
 * Draws the etched line at fixed distances from the view's top-left corner, so it follows the
 * view's position but not its height.
 */
#include "Vostrane/Core/views/CToolbarSeparatorView.h"

#include "Vostrane/Core/draw/MetallicFrames.h"
#include "Vostrane/Core/views/CToolbarView.h"

namespace NSVostrane
{

CToolbarSeparatorView::CToolbarSeparatorView(CGroupView* parent) : CView(parent)
{
    *GetRectPtr() = CLocalRect(-kWidth, -CToolbarView::kHeight, 0, 0);
    // Draw paints no background, so the area behind must still be drawn.
    SetTransparentMode(kViewRectAllTransparent);
}

void CToolbarSeparatorView::Draw()
{
    const CLocalRect r = GetRect();
    CCanvas canvas(GetCanvasSpec());
    DrawEtchedVerticalLine(&canvas, static_cast<s16>(r.fLeft + 4), static_cast<s16>(r.fTop + 3),
                           static_cast<s16>(r.fTop + 25));
}

} // namespace NSVostrane

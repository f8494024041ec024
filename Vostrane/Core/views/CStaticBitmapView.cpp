/*
 * Draws a cached bitmap inside the view and repaints it when the effective enabled state differs
 * from the one last recorded.
 */
#include "Vostrane/Core/views/CStaticBitmapView.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CClipRect.h"

namespace NSVostrane
{

void CStaticBitmapView::Draw()
{
    CABCWindow* window = GetMotherWindow();
    if (window == nullptr)
        return;
    const CLocalRect r = GetRect();
    // DrawBitmap gets a position but no size, so this clip does the cutting.
    CABCWindow::CClipRect clip(window, r);
    CCanvas canvas(GetCanvasSpec());
    canvas.DrawBitmap(r.fLeft, r.fTop, fBitmapID);
}

void CStaticBitmapView::UpdateGraphics()
{
    if (fDrawnEnabledFlag == IsEnabled())
        return;
    fDrawnEnabledFlag = IsEnabled();
    Invalidate(true);
}

} // namespace NSVostrane

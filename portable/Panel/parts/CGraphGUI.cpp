/*
 * Frames a graph's rectangle in a single call on a canvas opened for each draw.
 */
#include "portable/Panel/parts/CGraphGUI.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/views/CView.h"
#include "gui/Color.h"

void CGraphGUI::Draw(NSVostrane::CLocalRect const& rect)
{
    NSVostrane::CCanvas canvas(fOwner->GetCanvasSpec());
    canvas.DrawFrame(&rect, Color::kGraphFrame);
}

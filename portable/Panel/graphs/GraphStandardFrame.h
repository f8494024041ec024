#pragma once

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"
#include "portable/Panel/parts/CGraphGUI.h"

// The standard frame of a graph's Draw: the graph's rectangle framed by its
// frame part, the scratch bitmap's top-left w x h pixels (the inner area of
// the full W x H) filled with the back colour, draw(W, H) with the full size
// as floats drawing into the scratch bitmap, and those pixels copied to the
// inner rectangle in the window. Nothing without the scratch bitmap.
template <class TDraw> void DrawInStandardFrame(CPnlGraphABC& graph, CGraphGUI& frame, TDraw draw)
{
    NSVostrane::CBitmap32* scratch = CPnlGraphABC::GetScratchPad();
    if (scratch == nullptr)
        return;
    NSVostrane::CLocalRect r = graph.GetRect();
    NSVostrane::CCanvas canvas(graph.GetCanvasSpec());
    frame.Draw(r);
    const float W = r.GetWidth();
    const float H = r.GetHeight();
    r.Shrink(1);
    const NSVostrane::CLocalRect inner(0, 0, r.GetWidth(), r.GetHeight());
    scratch->DrawRect(&inner, CPnlGraphABC::kGraphBackColor);
    draw(W, H);
    canvas.DrawBitmap(r.fLeft, r.fTop, scratch, 0, 0, r.GetWidth(), r.GetHeight());
}

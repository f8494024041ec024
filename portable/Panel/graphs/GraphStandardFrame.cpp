#include "portable/Panel/graphs/GraphStandardFrame.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/views/CView.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"
#include "portable/Panel/parts/CGraphGUI.h"

using NSVostrane::CLocalRect;

CLocalRect GraphStandardFrame::Begin(NSVostrane::CView const& graph, CGraphGUI& frame)
{
    CLocalRect inner = graph.GetRect();
    frame.Draw(inner);
    inner.Shrink(1);
    if (NSVostrane::CBitmap32* scratch = CPnlGraphABC::GetScratchPad())
    {
        const CLocalRect area(0, 0, inner.GetWidth(), inner.GetHeight());
        scratch->DrawRect(&area, CPnlGraphABC::kGraphBackColor);
    }
    return inner;
}

void GraphStandardFrame::End(NSVostrane::CView const& graph, CLocalRect const& inner)
{
    NSVostrane::CBitmap32 const* scratch = CPnlGraphABC::GetScratchPad();
    if (scratch == nullptr)
        return;
    NSVostrane::CCanvas canvas(graph.GetCanvasSpec());
    canvas.DrawBitmap(inner.fLeft, inner.fTop, scratch, 0, 0, inner.GetWidth(), inner.GetHeight());
}

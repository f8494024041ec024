/*
 * Brackets a graph's drawing: Begin paints the frame and clears the scratch area, the caller draws
 * there, and End copies the result to the window. Both compute the area from the same inner
 * rectangle, so End must be given what Begin returned.
 */
#include "portable/Panel/graphs/GraphStandardFrame.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/views/CView.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"
#include "portable/Panel/parts/CGraphGUI.h"

#include <algorithm>

using NSVostrane::CLocalRect;
using NSVostrane::s16;

namespace
{

// The scratch bitmap's part that shows: the inner area from (0, 0), cut to
// the bitmap.
CLocalRect ScratchArea(CLocalRect const& inner)
{
    // The lower limit turns the negative size of a rectangle too small to shrink into an empty
    // area.
    const int w = std::clamp<int>(inner.GetWidth(), 0, CPnlGraphABC::kScratchWidth);
    const int h = std::clamp<int>(inner.GetHeight(), 0, CPnlGraphABC::kScratchHeight);
    return CLocalRect(0, 0, static_cast<s16>(w), static_cast<s16>(h));
}

} // namespace

CLocalRect GraphStandardFrame::Begin(NSVostrane::CView const& graph, CGraphGUI& frame)
{
    CLocalRect inner = graph.GetRect();
    // The frame needs the full rectangle, so it is drawn before the shrink.
    frame.Draw(inner);
    inner.Shrink(1);
    if (NSVostrane::CBitmap32* scratch = CPnlGraphABC::GetScratchPad())
    {
        const CLocalRect area = ScratchArea(inner);
        scratch->DrawRect(&area, CPnlGraphABC::kGraphBackColor);
    }
    return inner;
}

void GraphStandardFrame::End(NSVostrane::CView const& graph, CLocalRect const& inner)
{
    NSVostrane::CBitmap32 const* scratch = CPnlGraphABC::GetScratchPad();
    if (scratch == nullptr)
        return;
    const CLocalRect area = ScratchArea(inner);
    NSVostrane::CCanvas canvas(graph.GetCanvasSpec());
    canvas.DrawBitmap(inner.fLeft, inner.fTop, scratch, 0, 0, area.GetWidth(), area.GetHeight());
}

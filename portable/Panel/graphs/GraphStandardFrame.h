#pragma once

#include "Vostrane/Core/geometry/CLocalRect.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

namespace NSVostrane
{
class CView;
}
class CGraphGUI;

// The standard frame of a graph's Draw: the graph's frame on the window, its
// inner area (the rectangle shrunk by 1 on every side) painted in the
// scratch bitmap with scratch pixel (0, 0) as the inner area's top-left
// pixel, then copied to the window in one call. The inner area is cut to the
// scratch bitmap's 200 x 100 pixels; without a scratch bitmap only the frame
// is drawn. Main thread only; the two calls bracket one graph's drawing.
namespace GraphStandardFrame
{
// Draws the frame of the graph's rectangle, fills the top-left w x h pixels
// of the scratch bitmap with the graph background colour and returns the
// inner rectangle (window coordinates; its width and height are w and h).
NSVostrane::CLocalRect Begin(NSVostrane::CView const& graph, CGraphGUI& frame);
// Copies the top-left w x h pixels of the scratch bitmap to the inner
// rectangle on the graph's window. Nothing without a scratch bitmap.
void End(NSVostrane::CView const& graph, NSVostrane::CLocalRect const& inner);
} // namespace GraphStandardFrame

// Begin, draw(W, H) with the graph's full width and height as floats
// drawing into the scratch bitmap, End. Nothing at all without the scratch
// bitmap.
template <class TDraw> void DrawInStandardFrame(CPnlGraphABC& graph, CGraphGUI& frame, TDraw draw)
{
    if (CPnlGraphABC::GetScratchPad() == nullptr)
        return;
    const NSVostrane::CLocalRect outer = graph.GetRect();
    const NSVostrane::CLocalRect inner = GraphStandardFrame::Begin(graph, frame);
    draw(static_cast<float>(outer.GetWidth()), static_cast<float>(outer.GetHeight()));
    GraphStandardFrame::End(graph, inner);
}

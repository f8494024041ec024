#pragma once

#include "Vostrane/Core/geometry/CLocalRect.h"

class CGraphGUI;
class CPnlGraphABC;

// The standard frame of a graph's Draw, around the drawing of its own
// curve into the shared scratch bitmap: Begin frames the graph's rectangle
// through its drawing part and fills the scratch pixels of the inner area
// (the rectangle shrunk by 1, its top-left at scratch pixel (0, 0)) with the
// graph background; End copies those pixels onto the inner area of the
// window. The inner area is cut to the scratch bitmap's 200 x 100 pixels;
// without a scratch bitmap only the frame is drawn. Main thread only.
namespace StandardGraphFrame
{
// The inner rectangle, window-local.
NSVostrane::CLocalRect Begin(CPnlGraphABC& graph, CGraphGUI& frame);
void End(CPnlGraphABC& graph, NSVostrane::CLocalRect const& inner);
} // namespace StandardGraphFrame

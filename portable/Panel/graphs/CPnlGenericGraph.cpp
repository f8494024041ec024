/*
 * Leaves its drawing to a text view of its own, which gets the item's current rectangle at each
 * draw.
 */
#include "portable/Panel/graphs/CPnlGenericGraph.h"

CPnlGenericGraph::CPnlGenericGraph(NSVostrane::CGroupView* panel, int x, int y, int width,
                                   int height)
    : CPnlCustom(panel, x, y, 0), fText(this, std::string())
{
    SetSize(static_cast<NSVostrane::s16>(width), static_cast<NSVostrane::s16>(height));
}

void CPnlGenericGraph::Draw()
{
    fText.Draw(GetRect());
}

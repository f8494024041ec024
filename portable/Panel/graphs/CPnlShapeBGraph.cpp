/*
 * Reads amount and order, then hands the blended curve as a function to the shared curve drawer.
 */
#include "portable/Panel/graphs/CPnlShapeBGraph.h"

#include "portable/Panel/graphs/GraphStandardFrame.h"
#include "portable/Panel/graphs/PowerShaperCurve.h"

CPnlShapeBGraph::CPnlShapeBGraph(CPanel* panel, int x, int y) : CPnlGraphABC(panel, x, y, 2)
{
    SetSize(kWidth, kHeight);
}

void CPnlShapeBGraph::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    fAmount = DependencyOr(0, 64);
    fOrder = DependencyOr(1, 0);
    fUpdateRequest = false;
    CleanDirtyDependencies();
    Invalidate(true);
}

void CPnlShapeBGraph::Draw()
{
    const NSVostrane::CLocalRect inner = GraphStandardFrame::Begin(*this, fGraphGUI);
    const double a = fAmount / 127.0;
    const int n = fOrder + 2;
    // Line and power agree at U = 0 and +-1, so those points stay fixed. Amount 64 and order 0
    // turn U = 0.5 into 0.187 instead of 0.25.
    PowerShaperCurve::Draw(
        *this, inner.GetWidth(), inner.GetHeight(),
        [&](double u) { return 0.5 * (a * PowerShaperCurve::SignedPower(u, n) + (1 - a) * u); });
    GraphStandardFrame::End(*this, inner);
}

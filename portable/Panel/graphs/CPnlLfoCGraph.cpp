/*
 * Shows an LFO waveform bent by a shape value. UpdateGraphics copies the dependencies into the
 * base's fields; Draw then paints the reference line and the wave over it. Four of the waveforms
 * share one drawing routine and differ only in the curve function handed to it.
 */
#include "portable/Panel/graphs/CPnlLfoCGraph.h"

#include "portable/Panel/graphs/GraphStandardFrame.h"

using NSVostrane::s16;

CPnlLfoCGraph::CPnlLfoCGraph(CPanel* panel, int x, int y) : CPnlWaveformGraphABC(panel, x, y)
{
    SetSize(52, 28);
}

void CPnlLfoCGraph::UpdateGraphics()
{
    if (!IsUpdateDue())
        return;
    fWaveform = DependencyOr(0, 0);
    // Centres the shape on zero: 0 becomes -128, 64 becomes 0 and 127 becomes 126.
    fShape = static_cast<s16>(2 * DependencyOr(1, 64) - 128);
    fPhase = DependencyOr(2, 0);
    fOutputMode = DependencyOr(3, 4);
    EndUpdate();
}

void CPnlLfoCGraph::Draw()
{
    const NSVostrane::CLocalRect inner = GraphStandardFrame::Begin(*this, fGraphGUI);
    DrawBackLine(inner);
    DrawWave(inner);
    GraphStandardFrame::End(*this, inner);
}

void CPnlLfoCGraph::DrawWave(NSVostrane::CLocalRect const& rect)
{
    switch (fWaveform)
    {
    case 0:
        DrawNormalizedGraph(rect, Sin2Saw);
        break;
    case 1:
        DrawNormalizedGraph(rect, CosBell);
        break;
    case 2:
        DrawNormalizedGraph(rect, TriBell);
        break;
    case 3:
        DrawNormalizedGraph(rect, Tri2Saw);
        break;
    case 4:
        DrawSqrTri(rect);
        break;
    case 5:
        DrawSquare(rect);
        break;
    default:
        DrawBlank(rect);
        break;
    }
}

/*
 * Shows a plain LFO waveform chosen by a dependency. UpdateGraphics copies the dependencies into
 * the base's fields, and Draw reads only those fields. The reference line goes in first, so the
 * wave is painted over it.
 */
#include "portable/Panel/graphs/CPnlLfoBGraph.h"

#include "portable/Panel/graphs/GraphStandardFrame.h"

using NSVostrane::s16;

CPnlLfoBGraph::CPnlLfoBGraph(CPanel* panel, int x, int y) : CPnlWaveformGraphABC(panel, x, y)
{
    SetSize(52, 28);
}

void CPnlLfoBGraph::UpdateGraphics()
{
    if (!IsUpdateDue())
        return;
    fWaveform = DependencyOr(0, 0);
    fPhase = DependencyOr(1, 0);
    fOutputMode = DependencyOr(2, 4);
    // Zero is what the other LFO graphs compute for the neutral shape value 64.
    fShape = 0;
    EndUpdate();
}

void CPnlLfoBGraph::Draw()
{
    const NSVostrane::CLocalRect inner = GraphStandardFrame::Begin(*this, fGraphGUI);
    DrawBackLine(inner);
    DrawWave(inner);
    GraphStandardFrame::End(*this, inner);
}

void CPnlLfoBGraph::DrawWave(NSVostrane::CLocalRect const& rect)
{
    switch (fWaveform)
    {
    case 0:
        DrawSine(rect);
        break;
    case 1:
        DrawTri(rect);
        break;
    case 2:
        DrawSaw(rect);
        break;
    case 3:
        DrawSquare(rect);
        break;
    default:
        DrawBlank(rect);
        break;
    }
}

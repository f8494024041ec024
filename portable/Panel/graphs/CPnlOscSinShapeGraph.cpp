/*
 * Keeps a shape and a waveform number from two dependencies and, when drawing, picks the inherited
 * drawer for that waveform between the standard frame's Begin and End.
 */
#include "portable/Panel/graphs/CPnlOscSinShapeGraph.h"

#include "portable/Panel/graphs/GraphStandardFrame.h"

using NSVostrane::s16;

CPnlOscSinShapeGraph::CPnlOscSinShapeGraph(CPanel* panel, int x, int y)
    : CPnlWaveformGraphABC(panel, x, y)
{
    SetSize(38, 22);
}

void CPnlOscSinShapeGraph::UpdateGraphics()
{
    if (!IsUpdateDue())
        return;
    fShape = DependencyOr(0, 0);
    fWaveform = DependencyOr(1, 0);
    EndUpdate();
}

void CPnlOscSinShapeGraph::Draw()
{
    const NSVostrane::CLocalRect inner = GraphStandardFrame::Begin(*this, fGraphGUI);
    DrawWave(inner);
    GraphStandardFrame::End(*this, inner);
}

void CPnlOscSinShapeGraph::DrawWave(NSVostrane::CLocalRect const& rect)
{
    // Waveforms 0 and 1 share one drawer and differ only in its second argument, as do 2 and 3; 6
    // and above end in the blank line.
    switch (fWaveform)
    {
    case 0:
        DrawDualSine(rect, 0.25f);
        break;
    case 1:
        DrawDualSine(rect, 0.0f);
        break;
    case 2:
        DrawDsf(rect, 1);
        break;
    case 3:
        DrawDsf(rect, 2);
        break;
    case 4:
        DrawTweekTri(rect);
        break;
    case 5:
        DrawPulse(rect);
        break;
    default:
        DrawBlank(rect);
        break;
    }
}

/*
 * Shows one of the main LFO's waveforms. UpdateGraphics copies the dependencies into the base's
 * fields, and Draw paints the reference line before the wave that DrawWave picks. The dependency
 * order differs from the other LFO graphs: shape comes first and waveform last.
 */
#include "portable/Panel/graphs/CPnlLfoGraph.h"

#include "portable/Panel/graphs/GraphStandardFrame.h"

using NSVostrane::s16;

CPnlLfoGraph::CPnlLfoGraph(CPanel* panel, int x, int y) : CPnlWaveformGraphABC(panel, x, y)
{
    SetSize(35, 20);
}

void CPnlLfoGraph::UpdateGraphics()
{
    if (!IsUpdateDue())
        return;
    // The signed field is needed because values below 64 turn negative: 0 gives -128, 127 gives
    // 126.
    fShape = static_cast<s16>(2 * DependencyOr(0, 64) - 128);
    fPhase = DependencyOr(1, 0);
    fOutputMode = DependencyOr(2, 4);
    fWaveform = DependencyOr(3, 0);
    EndUpdate();
}

void CPnlLfoGraph::Draw()
{
    const NSVostrane::CLocalRect inner = GraphStandardFrame::Begin(*this, fGraphGUI);
    DrawBackLine(inner);
    DrawWave(inner);
    GraphStandardFrame::End(*this, inner);
}

void CPnlLfoGraph::DrawWave(NSVostrane::CLocalRect const& rect)
{
    switch (fWaveform)
    {
    case 0:
        DrawSine(rect);
        break;
    case 1:
        // Both dual sines use one routine and differ only in this argument.
        DrawDualSine(rect, 0.25f);
        break;
    case 2:
        DrawDualSine(rect, 0.5f);
        break;
    case 3:
        DrawTri(rect);
        break;
    case 4:
        DrawTweekTri(rect);
        break;
    case 5:
        DrawSquare(rect);
        break;
    case 6:
        DrawPulse(rect);
        break;
    case 7:
        DrawSaw(rect);
        break;
    case 8:
        DrawSqrTri(rect);
        break;
    case 9:
        DrawBlank(rect);
        break;
    case 10:
        DrawRandom(rect);
        break;
    default:
        // Past the waveforms the graph knows: the reference line alone.
        break;
    }
}

/*
 * Carries one envelope picture from setup to window. The constructor draws the frame and clears
 * the scratch bitmap, the segment methods pass points on to the graph, and Finish fills the
 * picture and copies it out. The pen belongs to the graph, so a segment starts where the one
 * before it ended and a curve needs a MoveTo first.
 */
#include "portable/Panel/graphs/CEnvelopeFrame.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

using NSVostrane::s16;
using NSVostrane::s32;
using NSVostrane::u8;

namespace
{

// Callers pass values that went through round or trunc: inside 16 bits.
s16 S16(int v)
{
    return static_cast<s16>(v);
}

} // namespace

CEnvelopeFrame::CEnvelopeFrame(CPnlGraphABC& graph, CGraphGUI& frameDrawer) : fGraph(graph)
{
    const NSVostrane::CLocalRect r = graph.GetRect();
    frameDrawer.Draw(r);
    fInner = r;
    fInner.Shrink(1);
    fWw = static_cast<float>(fInner.GetWidth());
    fHh = static_cast<float>(fInner.GetHeight());
    NSVostrane::CBitmap32* scratch = CPnlGraphABC::GetScratchPad();
    // An inner area without width or height also leaves fReady false, and Finish then does
    // nothing.
    if (scratch == nullptr || fInner.GetWidth() <= 0 || fInner.GetHeight() <= 0)
        return;
    // An 84 x 28 graph has an inner area of 82 x 26, so 83 x 27 pixels are cleared; row and column
    // 0 are not part of what Finish copies.
    const NSVostrane::CLocalRect clear(0, 0, S16(fInner.GetWidth() + 1),
                                       S16(fInner.GetHeight() + 1));
    scratch->DrawRect(&clear, CPnlGraphABC::kGraphBackColor);
    fReady = true;
}

void CEnvelopeFrame::ZeroLine(int y)
{
    // This moves the graph's pen, so a caller in the middle of a curve has to move it back
    // afterwards.
    fGraph.MoveTo(1, S16(y));
    fGraph.BackLineTo(S16(CPnlGraphABC::trunc(fWw)), S16(y));
}

void CEnvelopeFrame::AttackTo(int shape, bool inverted, int x, int y)
{
    switch (shape)
    {
    case 0:
        fGraph.ExpTo(S16(x), S16(y), inverted);
        return;
    case 1:
        fGraph.SingleLineTo(S16(x), S16(y));
        return;
    case 2:
        // Same curve as shape 0 with the flag turned over: upright, shape 2 passes true.
        fGraph.ExpTo(S16(x), S16(y), !inverted);
        return;
    }
}

// Takes only the two codes that ApplyCurve can give a decay.
void CEnvelopeFrame::DecayTo(int shape, bool inverted, int x, int y)
{
    switch (shape)
    {
    case 0:
        fGraph.ExpTo(S16(x), S16(y), inverted);
        return;
    case 1:
        fGraph.SingleLineTo(S16(x), S16(y));
        return;
    }
}

void CEnvelopeFrame::SustainTo(int x, int y)
{
    fGraph.LineTo(S16(x), S16(y), CPnlGraphABC::kGraphSustainColor);
}

void CEnvelopeFrame::LineTo(int x, int y)
{
    fGraph.SingleLineTo(S16(x), S16(y));
}

void CEnvelopeFrame::MoveTo(int x, int y)
{
    fGraph.MoveTo(S16(x), S16(y));
}

void CEnvelopeFrame::Finish()
{
    if (!fReady)
        return;
    const s16 w = fInner.GetWidth();
    const s16 h = fInner.GetHeight();
    // Both sizes are above 0 here, as fReady requires it, so the unsigned casts keep their values.
    CPnlGraphABC::FillEnvelopeGraph(static_cast<unsigned short>(w), static_cast<unsigned short>(h));
    NSVostrane::CCanvas canvas(fGraph.GetCanvasSpec());
    canvas.DrawBitmap(fInner.fLeft, fInner.fTop, CPnlGraphABC::GetScratchPad(), 1, 1, w, h);
}

// Curves 0 to 2 vary the attack over an exponential decay; curve 3 makes both straight. There is
// no default case, so kNoCurve passes through without touching either reference.
void CEnvelopeFrame::ApplyCurve(u8 curve, s32& attackShape, s32& decayShape)
{
    switch (curve)
    {
    case 0:
        attackShape = 2;
        decayShape = 0;
        return;
    case 1:
        attackShape = 1;
        decayShape = 0;
        return;
    case 2:
        attackShape = 0;
        decayShape = 0;
        return;
    case 3:
        attackShape = 1;
        decayShape = 1;
        return;
    }
}

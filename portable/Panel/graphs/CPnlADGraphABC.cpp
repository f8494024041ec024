/*
 * Draws a rise to a peak and a fall back to the start level, with an optional hold between them.
 * UpdateGraphics lets the derived class store its values through ReadDependencies, and Draw uses
 * only those fields.
 */
#include "portable/Panel/graphs/CPnlADGraphABC.h"

#include "portable/Panel/graphs/CEnvelopeFrame.h"

CPnlADGraphABC::CPnlADGraphABC(CPanel* panel, int x, int y, int kind)
    : CPnlGraphABC(panel, x, y, 5), fKind(kind)
{
}

void CPnlADGraphABC::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    ReadDependencies();
    fUpdateRequest = false;
    CleanDirtyDependencies();
    Invalidate(true);
}

void CPnlADGraphABC::Draw()
{
    CEnvelopeFrame f(*this, fGraphGUI);
    if (!f.IsReady())
        return;
    const float Ww = f.InnerWidth();
    const float a = f.BottomRow();
    const float xr = f.RightEnd();
    switch (fMode)
    {
    case 0:
    case 1:
        f.ZeroLine(trunc(f.ZeroRow()));
        break;
    case 2:
    case 3:
        f.ZeroLine(3);
        break;
    }
    if (fMode < 0 || fMode > 3)
    {
        f.Finish();
        return;
    }

    const bool inverted = fMode % 2 == 1;
    const int bottom = trunc(a);
    const int top = CEnvelopeFrame::kTopRow;
    const int start = inverted ? top : bottom;
    const int peak = inverted ? bottom : top;
    // With an inner width of 43, fKind 2 and no hold this is 40 / 254, so attack and decay of 127
    // take 20 columns each and end at 42, the right end. A hold sets 5 columns aside for the level
    // part.
    const float xs = (Ww - 3 - (fHold != 0 ? 5 : 0)) / static_cast<float>(127 * fKind);
    const int xA = round(fAttack * xs + 2);
    float xE = static_cast<float>(xA + round(fDecay * xs));
    f.MoveTo(2, start);
    f.AttackTo(fAttackShape, inverted, xA, peak);
    if (fHold != 0)
    {
        // The hold ends where the decay still fits before the right end, so the fall then finishes
        // exactly there.
        f.SustainTo(trunc(xr - round(fDecay * xs)), peak);
        xE = xr;
    }
    // Any decay code but 1 is drawn as the exponential shape.
    if (fDecayShape == 1)
        f.LineTo(trunc(xE), start);
    else
        ExpTo(static_cast<NSVostrane::s16>(trunc(xE)), static_cast<NSVostrane::s16>(start),
              inverted);
    // Without a hold the fall may end early, and this carries the start level on to the right end.
    f.LineTo(trunc(xr), start);
    f.Finish();
}

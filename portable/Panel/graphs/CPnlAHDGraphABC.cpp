/*
 * Refreshes and draws the envelopes with a held peak. The subclass fills the fields in
 * ReadDependencies, and Draw then lays the segments end to end from the left.
 */
#include "portable/Panel/graphs/CPnlAHDGraphABC.h"

#include "portable/Panel/graphs/CEnvelopeFrame.h"

CPnlAHDGraphABC::CPnlAHDGraphABC(CPanel* panel, int x, int y, int kind)
    : CPnlGraphABC(panel, x, y, 4), fKind(kind)
{
}

void CPnlAHDGraphABC::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    ReadDependencies();
    fUpdateRequest = false;
    CleanDirtyDependencies();
    Invalidate(true);
}

void CPnlAHDGraphABC::Draw()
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
    // The divisor is the full time range: 381 for kind 3, so three times of 127 just fill the
    // width. A kind of 0 would divide by zero.
    const float xs = (Ww - 3) / static_cast<float>(127 * fKind);
    const float xa = 2 + fAttack * xs;
    // Added to the unrounded xa, so the attack's rounding does not carry into the hold.
    const int xH = round(xa + fHold * xs);
    f.MoveTo(2, start);
    f.AttackTo(fAttackShape, inverted, round(xa), peak);
    f.LineTo(xH, peak);
    f.DecayTo(fDecayShape, inverted, trunc(static_cast<float>(xH + round(fDecay * xs))), start);
    // Whatever width the times leave runs flat on the start level.
    f.LineTo(trunc(xr), start);
    f.Finish();
}

/*
 * Turns the dependency values into one envelope curve. UpdateGraphics copies them into fields and
 * invalidates; Draw works from those fields alone, scaling times to columns and levels to rows. It
 * then strokes the segments from left to right through a CEnvelopeFrame, each from the point where
 * the last one ended, so their order must be kept.
 */
#include "portable/Panel/graphs/CPnlADBDSREnvGraph.h"

#include "portable/Panel/graphs/CEnvelopeFrame.h"

using NSVostrane::u8;

CPnlADBDSREnvGraph::CPnlADBDSREnvGraph(CPanel* panel, int x, int y) : CPnlGraphABC(panel, x, y, 6)
{
    SetSize(84, 28);
}

void CPnlADBDSREnvGraph::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    // The second argument stands in for a dependency the graph was not given, so such a field
    // keeps its value.
    fAttack = DependencyOr(0, fAttack);
    fDecay1 = DependencyOr(1, fDecay1);
    fBreak = DependencyOr(2, fBreak);
    fDecay2 = DependencyOr(3, fDecay2);
    fSustain = DependencyOr(4, fSustain);
    fRelease = DependencyOr(5, fRelease);
    CEnvelopeFrame::ApplyCurve(DependencyOr(6, CEnvelopeFrame::kNoCurve), fAttackShape,
                               fDecayShape);
    fSustainPosition = DependencyOr(7, fSustainPosition);
    fMode = DependencyOr(8, static_cast<u8>(fMode));
    fUpdateRequest = false;
    CleanDirtyDependencies();
    Invalidate(true);
}

void CPnlADBDSREnvGraph::Draw()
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
    // Finish still runs, so the cleared background replaces the earlier picture in the window.
    if (fMode < 0 || fMode > 5)
    {
        f.Finish();
        return;
    }

    const bool inverted = fMode % 2 == 1;
    // Modes 4 and 5 draw the zero line at the held level.
    const bool zeroAtHold = fMode >= 4;
    // For an inner width of 82 this is 79 / 588, about 0.134, so an attack of 127 ends at column
    // round(17.06 + 2) = 19.
    const float xs = (Ww - 3) / 588;
    // For an inner height of 26, a is 23 and the levels span 19 rows: upright, level 127 lies on
    // row 4 and level 0 on row 23.
    const float ys = (a - 4) / 127;
    const int top = CEnvelopeFrame::kTopRow;
    const int bottom = trunc(a);
    const int xA = round(fAttack * xs + 2);
    // The first decay starts from the rounded attack end upright, from the
    // unrounded one inverted.
    const float x1 = (inverted ? 2 + fAttack * xs : static_cast<float>(xA)) + fDecay1 * xs;
    const float yB =
        inverted ? static_cast<float>(round(fBreak * ys) + top) : a - round(fBreak * ys);
    const float yS =
        inverted ? static_cast<float>(round(fSustain * ys) + top) : a - round(fSustain * ys);
    const auto holdZeroLine = [&](float x, float y)
    {
        if (!zeroAtHold)
            return;
        // Drawing the zero line takes the pen away, so it is put back at the start of the held
        // level.
        f.ZeroLine(trunc(y));
        f.MoveTo(trunc(x), trunc(y));
    };

    f.MoveTo(2, inverted ? top : bottom);
    f.AttackTo(fAttackShape, inverted, xA, inverted ? bottom : top);
    f.DecayTo(fDecayShape, inverted, round(x1), trunc(yB));
    float s = x1;
    if (fSustainPosition == 0)
    {
        holdZeroLine(x1, yB);
        // The hold takes up the spare width: it ends where the second decay and the release,
        // measured back from the right end, still fit.
        s = xr - static_cast<float>(round(fDecay2 * xs) + round(fRelease * xs));
        f.SustainTo(trunc(s), trunc(yB));
    }
    const float x2 = s + fDecay2 * xs;
    if (fSustain > fBreak)
        f.AttackTo(fAttackShape, inverted, round(x2), trunc(yS));
    else
        f.DecayTo(fDecayShape, inverted, round(x2), trunc(yS));
    if (fSustainPosition == 1)
    {
        holdZeroLine(x2, yS);
        // Here only the release has to fit after the hold.
        f.SustainTo(trunc(xr - round(fRelease * xs)), trunc(yS));
    }
    const int xR = round(fRelease * xs);
    // The ellipse is centred on (xr, yS), with half width xR and a half height that reaches the
    // zero level. A release of 2 columns or fewer, or an upright one whose sustain is already on
    // the bottom row, gets a straight line.
    if (!inverted && xR > 2 && a > yS)
        ArcTo(xr - xR, a, xr + xR, 2 * yS - a, 0, yS, xr, 100, xr, a);
    else if (inverted && xR > 2 && yS > 1)
        ArcTo(xr - xR, top, xr + xR, 2 * yS - top, xr, top, 0, yS, xr, top);
    else
        f.LineTo(trunc(xr), inverted ? top : bottom);
    f.Finish();
}

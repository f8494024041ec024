/*
 * Runs the refresh and the drawing shared by the attack, decay, sustain and release graphs.
 * UpdateGraphics has the subclass fill the fields and then invalidates; Draw works from those
 * fields, so they must be filled first. Draw turns times into columns and the sustain level into a
 * row, and swaps the start and peak rows for the hanging modes.
 */
#include "portable/Panel/graphs/CPnlADSRGraphABC.h"

#include "portable/Panel/graphs/CEnvelopeFrame.h"

CPnlADSRGraphABC::CPnlADSRGraphABC(CPanel* panel, int x, int y, unsigned char reserve)
    : CPnlGraphABC(panel, x, y, reserve)
{
}

void CPnlADSRGraphABC::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    ReadDependencies();
    fUpdateRequest = false;
    CleanDirtyDependencies();
    Invalidate(true);
}

void CPnlADSRGraphABC::Draw()
{
    CEnvelopeFrame f(*this, fGraphGUI);
    if (!f.IsReady())
        return;
    const float Ww = f.InnerWidth();
    const float hh = f.ZeroRow();
    const float a = f.BottomRow();
    const float xr = f.RightEnd();
    // Three full times take 3 x 127 = 381 of the 461 units, so at least 80 remain for the sustain
    // segment.
    const float xs = (Ww - 3) / 461;
    const float ys = (a - 4) / 127;

    switch (fMode)
    {
    case 0:
    case 1:
        f.ZeroLine(trunc(hh));
        break;
    case 2:
    case 3:
        f.ZeroLine(3);
        break;
    case 4:
        // Sustain 127 puts the line on row 3, sustain 0 on the row of hh.
        f.ZeroLine(round((hh - 3) - fSustain * (hh - 3) / 127) + 3);
        break;
    case 5:
        f.ZeroLine(round(fSustain * (hh - 3) / 127) + 3);
        break;
    }
    if (fMode < 0 || fMode > 5)
    {
        f.Finish();
        return;
    }

    const bool inverted = fMode % 2 == 1;
    const int bottom = trunc(a);
    const int top = CEnvelopeFrame::kTopRow;
    const int xA = round(fAttack * xs + 2);
    const int sustainRow =
        inverted ? round(fSustain * ys) + top : round((a - 4) - fSustain * ys) + top;
    f.MoveTo(2, inverted ? top : bottom);
    f.AttackTo(fAttackShape, inverted, xA, inverted ? bottom : top);
    f.DecayTo(fDecayShape, inverted, round(xA + fDecay * xs), sustainRow);
    // Measured back from the right end, so the release finishes there whatever the attack and
    // decay take.
    f.SustainTo(trunc(xr - round(fRelease * xs)), sustainRow);
    f.DecayTo(fDecayShape, inverted, trunc(xr), inverted ? top : bottom);
    f.Finish();
}

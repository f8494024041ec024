/*
 * Draws a four-stage envelope as a chain of segments from the pen. UpdateGraphics copies levels,
 * times and modes into fields; Draw scales them to pixels, then walks the stages and inserts the
 * sustain segment where it belongs.
 */
#include "portable/Panel/graphs/CPnlMultiEnvGraph.h"

#include "portable/Panel/graphs/CEnvelopeFrame.h"

using NSVostrane::u16;
using NSVostrane::u8;

CPnlMultiEnvGraph::CPnlMultiEnvGraph(CPanel* panel, int x, int y) : CPnlGraphABC(panel, x, y, 11)
{
    SetSize(84, 28);
}

void CPnlMultiEnvGraph::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    for (u8 i = 0; i < 4; ++i)
    {
        fLevel[i] = DependencyOr(i, fLevel[i]);
        fTime[i] = DependencyOr(static_cast<u8>(4 + i), fTime[i]);
    }
    fSustainStage = DependencyOr(8, fSustainStage);
    fMode = DependencyOr(9, static_cast<u8>(fMode));
    CEnvelopeFrame::ApplyCurve(DependencyOr(10, CEnvelopeFrame::kNoCurve), fRisingShape,
                               fFallingShape);
    fUpdateRequest = false;
    CleanDirtyDependencies();
    Invalidate(true);
}

void CPnlMultiEnvGraph::Draw()
{
    CEnvelopeFrame f(*this, fGraphGUI);
    if (!f.IsReady())
        return;
    const float Ww = f.InnerWidth();
    const float hh = f.ZeroRow();
    const float a = f.BottomRow();
    const float xr = f.RightEnd();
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
        f.ZeroLine(round(hh - 3) / 2 + 3);
        break;
    }
    const bool inverted = fMode == 1 || fMode == 3 || fMode == 5;

    const float xs = (Ww - 8) / 588;
    const float ys = (a - 4) / 127;
    // The sustain segment gets the width the times leave. With Ww = 82, four times of 127 leave 15
    // pixels, while the initial times leave 68.
    const int sl = round((Ww - 3) - (fTime[0] + fTime[1] + fTime[2] + fTime[3]) * xs);
    int X[5] = {2, 0, 0, 0, 0};
    for (int i = 1; i <= 4; ++i)
        X[i] = X[i - 1] + round(fTime[i - 1] * xs);
    const int level4 = round(fLevel[3] * ys);
    const int Y[5] = {level4, round(fLevel[0] * ys), round(fLevel[1] * ys), round(fLevel[2] * ys),
                      level4};
    // Upright, level 0 lies on row a and level 127 on row 4; inverted, the two change places.
    const auto row = [&](int level)
    { return inverted ? trunc(static_cast<float>(level + 4)) : trunc(a - level); };

    f.MoveTo(2, row(Y[0]));
    for (int i = 1; i <= 4; ++i)
    {
        // Levels are compared, not rows, so an inverted graph picks the same shapes. Equal levels
        // count as falling.
        if (static_cast<u16>(Y[i]) > static_cast<u16>(Y[i - 1]))
            f.AttackTo(fRisingShape, inverted, X[i], row(Y[i]));
        else
            f.DecayTo(fFallingShape, inverted, X[i], row(Y[i]));
        if (fSustainStage != i - 1)
            continue;
        if (fSustainStage == 3)
        {
            // No stage follows the last one, so its sustain simply runs to the right end.
            f.LineTo(trunc(xr), row(Y[4]));
            continue;
        }
        f.SustainTo(trunc(X[i] + sl), row(Y[i]));
        // The remaining points move right by the sustain width, so later stages keep their own
        // widths.
        for (int later = i; later <= 4; ++later)
            X[later] += sl;
    }
    f.Finish();
}

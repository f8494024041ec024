/*
 * Turns dependency values into filter settings and paints them as a flat pass band with one curved
 * flank. UpdateGraphics() copies the values into the inherited fields and Draw() reads those
 * fields, so a changed dependency shows only after an update has run. The filter type is the
 * exception: it is set at construction and not taken from a dependency.
 */
#include "portable/Panel/graphs/CPnlSmallFilterGraph.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "portable/Panel/graphs/GraphStandardFrame.h"
#include "portable/Panel/parts/CGraphGUI.h"
#include "portable/Patch/content/TPixel.h"

using NSVostrane::s16;

namespace
{

// The row of the small graph's pass band.
constexpr s16 kBand = 6;

s16 At(int v)
{
    return static_cast<s16>(CPnlGraphABC::trunc(v));
}

} // namespace

CPnlSmallFilterGraph::CPnlSmallFilterGraph(CPanel* panel, int x, int y, ETypes type)
    : CPnlFilterGraphABC(panel, x, y, 6)
{
    SetSize(kSmallWidth, kSmallHeight);
    fFilterType = type;
    fResonance = 0;
    fLevelDrop = 0;
    fLowPassVariant = 0;
    fSlope = 6;
}

void CPnlSmallFilterGraph::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    fCutoff = DependencyOr(0, fCutoff);
    fActive = DependencyOr(1, fActive);
    // The fallback is the raw value that gives the constructor's slope (6).
    fSlope = static_cast<NSVostrane::u8>(DependencyOr(2, 0) * 6 + 6);
    EndUpdate();
}

void CPnlSmallFilterGraph::Draw()
{
    DrawInStandardFrame(
        *this, fGraphGUI,
        [this](float W, float H)
        {
            MoveTo(0, kBand);
            BackLineTo(At(trunc(W)), kBand);
            if (fActive == 0)
            {
                MoveTo(0, kBand);
                BorderLineTo(At(trunc(W)), kBand);
            }
            else if (fFilterType == kLowPass || fFilterType == kHighPass)
            {
                // Cutoff 0 puts the corner at column 0, cutoff 127 at column W - 2.
                const int xc = trunc(fCutoff / 127.0f * (W - 2));
                const int S = fSlope;
                // A larger slope pulls the flank in: slope 6 gives 5 and 5, so a low-pass ends at
                // xc + 27; slope 24 gives 20 and 19, and it ends at xc + 13.
                const int steep = round(static_cast<float>(0.85 * S));
                const int foot = round(static_cast<float>(0.8 * S));
                const bool low = fFilterType == kLowPass;
                // The high-pass is the mirror image, drawn from the right edge leftwards.
                MoveTo(low ? 0 : At(trunc(W - 2)), kBand);
                BorderLineTo(At(xc), kBand);
                const TPixel p[3] = {
                    TPixel{At(xc), kBand}, TPixel{At(low ? xc + 32 - steep : xc + steep - 32), 11},
                    TPixel{At(low ? xc + 32 - foot : xc + foot - 32), At(trunc(H - 2))}};
                BorderPolyBezierTo(p, 3);
            }
            FillUnderGraph(static_cast<unsigned short>(W - 2), static_cast<unsigned short>(H - 2));
            DrawSlopeText(W);
        });
}

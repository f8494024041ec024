/*
 * Turns the filter fields into a response outline on the scratch bitmap, with one drawing method
 * for each filter type. Draw works out the pass band row, the resonance drop and the scaled cutoff
 * once and hands them on, so the types share one vertical scale. Columns come from a scale of 128
 * units across the inner width, to which fixed pixel offsets are added. The outline comes first,
 * then the fill that searches for it, then the slope text.
 */
#include "portable/Panel/graphs/CPnlFilterGraphABC.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "gui/Utils.h"
#include "portable/Panel/graphs/GraphStandardFrame.h"
#include "portable/Panel/parts/CGraphGUI.h"
#include "portable/Patch/content/TPixel.h"

#include <algorithm>
#include <string>

using NSVostrane::s16;

namespace
{

// round() of a value converted to a float first, as every rounding of these
// curves is; held to the 16-bit range before the conversion, which changes
// nothing inside it.
int Round(double v)
{
    return CPnlGraphABC::round(static_cast<float>(std::clamp(v, -32768.0, 32767.0)));
}

int Trunc(double v)
{
    return CPnlGraphABC::trunc(v);
}

// A point of the scratch bitmap from integer coordinates, each held to the
// 16-bit range.
TPixel P(int x, int y)
{
    return TPixel{static_cast<s16>(Trunc(x)), static_cast<s16>(Trunc(y))};
}

} // namespace

CPnlFilterGraphABC::CPnlFilterGraphABC(CPanel* panel, int x, int y, unsigned char reserve)
    : CPnlGraphABC(panel, x, y, reserve)
{
    SetSize(kWidth, kHeight);
}

// Belongs after the fields have been copied: it marks the dependencies as seen, so a value skipped
// before it would no longer count as changed.
void CPnlFilterGraphABC::EndUpdate()
{
    fUpdateRequest = false;
    CleanDirtyDependencies();
    Invalidate(true);
}

void CPnlFilterGraphABC::Draw()
{
    DrawInStandardFrame(
        *this, fGraphGUI,
        [this](float W, float H)
        {
            // For H = 28 this is 26, which puts the pass band at row 10.
            const float h = H - 2;
            const int base = Round(0.4 * h);
            // Zero while the level-drop factor or the resonance is 0. Full resonance with factor 1
            // gives drop = base = 10, of which the curves use a half or a quarter.
            const int drop = Round(fResonance / 127.0f * fLevelDrop * base);
            // Maps the cutoff from 0 to 127 onto 10 to 117; 64 becomes about 63.9.
            const float fc = fCutoff / 127.0f * 107 + 10;
            MoveTo(0, static_cast<s16>(base));
            BackLineTo(static_cast<s16>(Trunc(W + 1)), static_cast<s16>(base));
            if (fActive == 0)
            {
                MoveTo(0, static_cast<s16>(base));
                BorderLineTo(static_cast<s16>(Trunc(W + 1)), static_cast<s16>(base));
            }
            else
            {
                switch (static_cast<ETypes>(fFilterType))
                {
                case kLowPass:
                    DrawLowPass(W, h, base, drop, fc);
                    break;
                case kBandPass:
                    DrawBandPass(W, h, base, drop, fc);
                    break;
                case kHighPass:
                    DrawHighPass(W, h, base, drop, fc);
                    break;
                case kBandStop:
                    DrawBandStop(W, H, base, drop, fc);
                    break;
                }
            }
            FillUnderGraph(static_cast<unsigned short>(W - 2), static_cast<unsigned short>(H - 2));
            // Drawn after the fill, which would overwrite text pixels lying below the outline.
            DrawSlopeText(W);
        });
}

void CPnlFilterGraphABC::DrawSlopeText(float width)
{
    NSVostrane::CBitmap32* scratch = GetScratchPad();
    const std::string text = Utils::IntToStr(fSlope);
    const s16 x = static_cast<s16>(
        Trunc(width - scratch->GetTextWidth(text.c_str(), kGraphFilterTextFont) - 3));
    scratch->DrawText(x, 7, text.c_str(), kGraphFilterTextFont, kGraphFilterTextColor);
}

void CPnlFilterGraphABC::DrawLowPass(float W, float h, int base, int drop, float fc)
{
    const float sx = (W - 2) * 0.0078125f;
    const int S = fSlope;
    // The rows by which the bump rises above the pass band, 0 to 10.
    const int r = fResonance / 12;
    const int pk = Round(drop * 0.5);
    const int y0 = Trunc(base + pk);
    // The knee's origin, not the bump itself, which sits 20 pixels further right. With W = 52 and
    // cutoff 64, sx is 0.39 and xc is 6, so the bump stands at column 26.
    const int xc = Round(sx * (fc - Trunc(W - 3)));
    MoveTo(-1, static_cast<s16>(y0));
    TPixel p[6];
    if (fLowPassVariant == 0)
    {
        BorderLineTo(static_cast<s16>(Trunc(xc - S / 2 + 14)), static_cast<s16>(y0));
        p[0] = P(xc - S / 2 + 24, y0);
        p[1] = P(xc - S / 3 + 20, y0);
    }
    else
    {
        BorderLineTo(static_cast<s16>(Trunc(xc + 7)), static_cast<s16>(y0));
        p[0] = P(xc + 15, y0);
        p[1] = P(xc + 14, y0);
    }
    p[2] = P(xc + 20, Trunc(base - r + pk));
    p[3] = P(xc + Round(S * 0.25) + 19, y0);
    p[4] = P(xc + 29, Trunc(base + 5 + pk));
    // The foot of the flank. A larger slope brings it closer: with W = 52 it lies at xc + 41 for
    // slope 12 and at xc + 29 for 24, hence the steeper fall.
    p[5] = P(Trunc(xc + (W + 1 - S)), Trunc(pk + h));
    BorderPolyBezierTo(p, 6);
}

void CPnlFilterGraphABC::DrawHighPass(float W, float h, int base, int drop, float fc)
{
    const float sx = (W - 2) * 0.0078125f;
    const int S = fSlope;
    const int r = fResonance / 12;
    const int pk = Round(drop * 0.5);
    const int y0 = Trunc(base + pk);
    const int xh = Round(sx * (90 - fc));
    // Measures columns from the right edge, so the offsets of the low-pass shape give its mirror
    // image, drawn from right to left.
    const auto m = [W](double v) { return Trunc(W - static_cast<float>(v)); };
    MoveTo(static_cast<s16>(Trunc(W + 1)), static_cast<s16>(y0));
    BorderLineTo(static_cast<s16>(m(xh - S / 2 + 14)), static_cast<s16>(y0));
    TPixel p[6] = {P(m(xh - S / 2 + 24), y0),           P(m(xh - S / 3 + 20), y0),
                   P(m(xh + 20), Trunc(base - r + pk)), P(m(xh + S / 4 + 19), y0),
                   P(m(xh + 29), Trunc(base + 5 + pk)), P(m(xh + W + 1 - S), Trunc(pk + h))};
    BorderPolyBezierTo(p, 6);
}

void CPnlFilterGraphABC::DrawBandPass(float W, float h, int base, int drop, float fc)
{
    const float sx = (W - 2) * 0.0078125f;
    const int S = fSlope;
    const int r = fResonance / 12;
    const int pk = Round(drop * 0.5);
    const int y0 = Trunc(base + pk);
    const int xb = Round(sx * (90 - fc));
    const int xc = Round(sx * (fc - Trunc(W - 3)));
    // Seven points make two curves that meet at the bump p[3]: the left half is the high-pass
    // flank, the right half the low-pass one. The two outer points of each side are moved 10
    // pixels outwards, and no flat part is drawn.
    TPixel p[7] = {P(Trunc(W - (xb + W + 1 - S) - 10), Trunc(pk + h)),
                   P(Trunc(W - (xb + 29) - 10), Trunc(base + 5 + pk)),
                   P(Trunc(W - (xb + S / 4 + 19)), y0),
                   P(xc + 20, Trunc(base - r + pk)),
                   P(xc + S / 4 + 19, y0),
                   P(xc + 39, Trunc(base + 5 + pk)),
                   P(Trunc(W + 1 - S + xc + 10), Trunc(pk + h))};
    BorderPolyBezier(p, 7);
}

void CPnlFilterGraphABC::DrawBandStop(float W, float H, int base, int drop, float fc)
{
    const float sx = (W - 2) * 0.0078125f;
    const float sy = (H - 2) * 0.0078125f;
    const int S = fSlope;
    // A quarter of the drop, where the other types use half.
    const int q = Round(drop * 0.25);
    const int yq = Trunc(base + q);
    const int xl = Round(sx * -30);
    const int xa = Round(sx * (fc - (W + 3)));
    const int xf = Round(sx * fc);
    const int xb = Round(sx * (fc + 60));
    // Handle length along the pass band. It grows with the resonance, from 12 pixels at 0 to 24 at
    // 127 when W is 52, and so narrows the notch.
    const int w = Round(sx * (fResonance / 4 + 30));
    // The notch's lowest row: H at slope 12, deeper for larger slopes.
    const int yd = Trunc(Round(sy * (2 * S - 24)) + H);
    const int yu = yd - Round(sy * 30);
    // Thirteen points make four curves. The first and last lie wholly on row yq and come out as
    // straight lines; the middle two go down to (xf, yd) and back up, with both handles right
    // above that point to give it a sharp tip.
    TPixel p[13] = {P(xl, yq),
                    P(xl, yq),
                    P(xl, yq),
                    P(xa, yq),
                    P(xa + w, yq),
                    P(xf, yu),
                    P(xf, yd),
                    P(xf, yu),
                    P(xb - w, yq),
                    P(xb, yq),
                    P(xb, yq),
                    P(xb, yq),
                    P(Round(sx * 158), yq)};
    BorderPolyBezier(p, 13);
}

/*
 * Paints the whole meter from the packed level value: a black frame, the red block, then the
 * yellow and green rows from the top down. Each draw works everything out afresh from GetLevel, so
 * no state is kept between draws.
 */
#include "portable/Panel/items/CPnlPeakMeter.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "gui/Color.h"

using NSVostrane::s16;

CPnlPeakMeter::CPnlPeakMeter(CPanel* panel, int x, int y, unsigned short group)
    : CPnlVUMeterABC(panel, x, y, group)
{
    SetSize(kWidth, kHeight);
}

void CPnlPeakMeter::Draw()
{
    const NSVostrane::CLocalRect r = GetRect();
    const int l = r.fLeft, t = r.fTop, rr = r.fRight, b = r.fBottom;
    const int v = GetLevel();
    const int n = v & 0x0F;
    const bool hold = (v & 0x30) != 0;
    const bool clip = (v & 0x40) != 0;
    NSVostrane::CCanvas canvas(GetCanvasSpec());
    auto line = [&](int x1, int y1, int x2, int y2, NSVostrane::CRGBColor const& c)
    {
        canvas.DrawLine(static_cast<s16>(x1), static_cast<s16>(y1), static_cast<s16>(x2),
                        static_cast<s16>(y2), c);
    };
    const NSVostrane::CRGBColor black = NSVostrane::CRGBColor::kBlack;
    // The right and bottom edges lie one past the last pixel, hence the - 1. The horizontal lines
    // leave out the corner columns, which the vertical ones cover.
    line(l, t, l, b - 1, black);
    line(l + 1, t, rr - 2, t, black);
    line(rr - 1, t, rr - 1, b - 1, black);
    line(l + 1, b - 1, rr - 2, b - 1, black);
    const NSVostrane::CLocalRect block(static_cast<s16>(l + 1), static_cast<s16>(t + 1),
                                       static_cast<s16>(rr - 1), static_cast<s16>(t + 4));
    canvas.DrawRect(&block, clip || n >= 12 ? Color::kLedRedOn : Color::kLedRedOff);
    for (int k = 0; k < 4; ++k)
    {
        // i numbers the yellow rows from the bottom, 4 down to 1, and row i lights from level i +
        // 7: n = 9 lights rows 1 and 2, and a hold mark adds rows 3 and 4.
        const int i = 4 - k;
        const bool lit = (hold && i > 2) || n >= i + 7;
        line(l + 1, t + 4 + k, rr - 2, t + 4 + k, lit ? Color::kLedYellowOn : Color::kLedYellowOff);
    }
    for (int k = 0; k < 7; ++k)
    {
        // Green row i lights from level i, so n = 3 lights the bottom three and any n from 7 up
        // lights them all.
        const int i = 7 - k;
        line(l + 1, t + 8 + k, rr - 2, t + 8 + k,
             n >= i ? Color::kLedGreenOn : Color::kLedGreenOff);
    }
}

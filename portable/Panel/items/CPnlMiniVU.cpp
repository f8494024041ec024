/*
 * Paints a three-segment level meter with lines and filled rectangles. A number given to the
 * base's SetValue arrives in SetColor, which stores it in fLevel and invalidates the item; Draw
 * then paints the frame, the inside and the segments anew from fLevel.
 */
#include "portable/Panel/items/CPnlMiniVU.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CRGBColor.h"

using NSVostrane::CLocalRect;
using NSVostrane::CRGBColor;
using NSVostrane::s16;

namespace
{

// Channels are 16 bits wide with the 8-bit level in the high byte: 65280 is 255 x 256 and 32768 is
// 128 x 256.
const CRGBColor kDarkEdge(30464, 30464, 30464);
const CRGBColor kBrightEdge(62208, 59648, 52992);
const CRGBColor kInside(13056, 13056, 13056);
const CRGBColor kRed(32768, 0, 0);
const CRGBColor kBrightRed(65280, 0, 0);
const CRGBColor kYellow(32768, 16384, 0);
const CRGBColor kBrightYellow(65280, 32768, 0);
const CRGBColor kGreen(0, 32768, 0);
const CRGBColor kBrightGreen(0, 65280, 0);

CLocalRect Rect(int left, int top, int right, int bottom)
{
    return CLocalRect(static_cast<s16>(left), static_cast<s16>(top), static_cast<s16>(right),
                      static_cast<s16>(bottom));
}

} // namespace

CPnlMiniVU::CPnlMiniVU(CPanel* panel, int x, int y, unsigned short group)
    : CPnlLed(panel, x, y, group)
{
    SetSize(8, 15);
}

void CPnlMiniVU::SetColor(ELedColor color)
{
    fLevel = color;
    Invalidate(true);
}

void CPnlMiniVU::Draw()
{
    const CLocalRect r = GetRect();
    const int l = r.fLeft, t = r.fTop, rr = r.fRight, b = r.fBottom;
    NSVostrane::CCanvas canvas(GetCanvasSpec());
    auto line = [&](int x1, int y1, int x2, int y2, CRGBColor const& c)
    {
        canvas.DrawLine(static_cast<s16>(x1), static_cast<s16>(y1), static_cast<s16>(x2),
                        static_cast<s16>(y2), c);
    };
    auto fill = [&](CLocalRect const& area, CRGBColor const& c) { canvas.DrawRect(&area, c); };
    // Right and bottom lie just outside the item, so its last column is rr - 1 and its last row b
    // - 1.
    line(l, t, l, b - 1, kDarkEdge);
    line(l + 1, t, rr - 2, t, kDarkEdge);
    line(rr - 1, t, rr - 1, b - 1, kBrightEdge);
    line(l + 1, b - 1, rr - 2, b - 1, kBrightEdge);
    fill(Rect(l + 1, t + 1, rr - 1, b - 1), kInside);
    // From a top of 0 the segments cover rows 2 to 4, 6 to 8 and 10 to 12, with a row of the
    // inside colour between them. Level 1 lights green, 2 adds yellow and 3 adds red.
    fill(Rect(l + 2, t + 2, rr - 2, t + 5), fLevel == 3 ? kBrightRed : kRed);
    fill(Rect(l + 2, t + 6, rr - 2, t + 9), fLevel == 2 || fLevel == 3 ? kBrightYellow : kYellow);
    fill(Rect(l + 2, t + 10, rr - 2, t + 13), fLevel != 0 ? kBrightGreen : kGreen);
}

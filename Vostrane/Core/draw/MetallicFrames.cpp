/*
 * Draws one-pixel bevels from four lines in two colours and builds the sunken, raised, thick and
 * button-style frames from them. DrawMetallicFrame is the base: the other frames choose its
 * colours, and those with two rings draw the second one pixel further in. The etched lines are
 * single dark grey lines.
 */
#include "Vostrane/Core/draw/MetallicFrames.h"

namespace NSVostrane
{

// ---- Metallic frames and etched lines

void DrawMetallicFrame(CCanvas* canvas, const CLocalRect* rect, const CRGBColor& topLeft,
                       const CRGBColor& bottomRight)
{
    const s16 l = rect->fLeft;
    const s16 t = rect->fTop;
    // Right and bottom lie just outside the rectangle, so a frame from 10 to 20 has its lines at
    // 10 and 19.
    const s16 r = static_cast<s16>(rect->fRight - 1);
    const s16 b = static_cast<s16>(rect->fBottom - 1);
    canvas->DrawLine(l, t, r, t, topLeft);
    canvas->DrawLine(l, t, l, b, topLeft);
    // The bottom and right lines begin one pixel in, so the bottom-left and top-right corners keep
    // the topLeft colour.
    canvas->DrawLine(static_cast<s16>(l + 1), b, r, b, bottomRight);
    canvas->DrawLine(r, b, r, static_cast<s16>(t + 1), bottomRight);
}

namespace
{

CLocalRect ShrunkByOne(const CLocalRect* rect)
{
    // Shrinks a copy, because the caller's rectangle must stay as it is.
    CLocalRect inner = *rect;
    inner.Shrink(1);
    return inner;
}

} // namespace

void DrawInwardMetallicFrame(CCanvas* canvas, const CLocalRect* rect)
{
    DrawMetallicFrame(canvas, rect, CRGBColor::GetMetallicShadow(), CRGBColor::GetMetallicLight());
}

void DrawOutwardMetallicFrame(CCanvas* canvas, const CLocalRect* rect)
{
    DrawMetallicFrame(canvas, rect, CRGBColor::GetMetallicLight(), CRGBColor::GetMetallicShadow());
}

void DrawThickInwardMetallicFrame(CCanvas* canvas, const CLocalRect* rect)
{
    DrawMetallicFrame(canvas, rect, CRGBColor::GetMetallicShadow(), CRGBColor::GetMetallicLight());
    const CLocalRect inner = ShrunkByOne(rect);
    DrawMetallicFrame(canvas, &inner, CRGBColor::kBlack, CRGBColor::GetMetallicBackground());
}

void DrawThickOutwardMetallicFrame(CCanvas* canvas, const CLocalRect* rect)
{
    DrawMetallicFrame(canvas, rect, CRGBColor::GetMetallicBackground(), CRGBColor::kBlack);
    const CLocalRect inner = ShrunkByOne(rect);
    DrawMetallicFrame(canvas, &inner, CRGBColor::GetMetallicLight(),
                      CRGBColor::GetMetallicShadow());
}

void DrawInwardButtonStyleMetallicFrame(CCanvas* canvas, const CLocalRect* rect)
{
    canvas->DrawFrame(rect, CRGBColor::kBlack);
    const CLocalRect inner = ShrunkByOne(rect);
    DrawMetallicFrame(canvas, &inner, CRGBColor::GetMetallicShadow(),
                      CRGBColor::GetMetallicLight());
}

void DrawOutwardButtonStyleMetallicFrame(CCanvas* canvas, const CLocalRect* rect)
{
    canvas->DrawFrame(rect, CRGBColor::kBlack);
    const CLocalRect inner = ShrunkByOne(rect);
    DrawMetallicFrame(canvas, &inner, CRGBColor::GetMetallicLight(),
                      CRGBColor::GetMetallicShadow());
}

void DrawEtchedVerticalLine(CCanvas* canvas, s16 x, s16 y1, s16 y2)
{
    canvas->DrawVerticalLine(x, y1, y2, CRGBColor::kDarkGray);
}

void DrawEtchedHorizontalLine(CCanvas* canvas, s16 y, s16 x1, s16 x2)
{
    // The canvas takes x1 before y, while this function's own parameters begin with y.
    canvas->DrawHorizontalLine(x1, y, x2, CRGBColor::kDarkGray);
}

} // namespace NSVostrane

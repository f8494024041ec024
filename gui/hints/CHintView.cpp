/*
 * Measures, places and paints one hint box. GetTextRect and DrawHint split the text the same way,
 * so the box is sized for the number of lines that are painted. The constructor and SetHintText
 * only compute and store the rectangle; the box appears or changes on screen when the owner is
 * invalidated and DrawHint runs.
 */
#include "gui/hints/CHintView.h"

#include "Vostrane/Core/draw/CABCCanvas.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/views/CGroupView.h"
#include "gui/StringFields.h"

#include <algorithm>
#include <vector>

using namespace NSVostrane;

namespace
{
int Width(CLocalRect const& r)
{
    return int(r.fRight) - r.fLeft;
}

int Height(CLocalRect const& r)
{
    return int(r.fBottom) - r.fTop;
}
} // namespace

CHintView::CHintView(CGroupView* owner, std::string const& text, s16 x, s16 y) : fText(text)
{
    CCanvas canvas(owner != nullptr ? owner->GetCanvasSpec() : nullptr);
    fRect = GetTextRect(canvas, text, x, y);
}

CLocalRect CHintView::GetTextRect(CABCCanvas& canvas, std::string const& text, s16 x, s16 y) const
{
    const CFontSpec font = CABCCanvas::GetDefaultFontSpec();
    const std::vector<std::string> lines = explode(text, "\n");
    int widest = 0;
    for (std::string const& line : lines)
        widest = std::max<int>(widest, canvas.GetTextWidth(line.c_str(), font));
    const int width = widest + 10;
    const int height = canvas.GetTextHeight(font) * static_cast<int>(lines.size()) + 5;
    // With an odd width the spare pixel falls right of the centre: a widest line of 51 at x 100
    // gives width 61, left 70 and right 131.
    const int left = x - width / 2;
    const int top = y - height / 2;
    return CLocalRect(static_cast<s16>(left), static_cast<s16>(top), static_cast<s16>(left + width),
                      static_cast<s16>(top + height));
}

void CHintView::SetHintText(CABCCanvas& canvas, std::string const& text)
{
    fText = text;
    // Undoes the halving that placed the box, so the centre comes back exactly (left 70, width 61
    // give 100) and repeated new texts do not make the box drift.
    const s16 x = static_cast<s16>(fRect.fLeft + Width(fRect) / 2);
    const s16 y = static_cast<s16>(fRect.fTop + Height(fRect) / 2);
    fRect.Add(GetTextRect(canvas, text, x, y));
}

void CHintView::DrawHint(CABCCanvas& canvas) const
{
    CLocalRect r = fRect;
    canvas.DrawFrame(&r, CRGBColor::kBlack);
    r.Shrink(1);
    canvas.DrawFrame(&r, CRGBColor::kWhite);
    r.Shrink(1);
    canvas.DrawRect(&r, CRGBColor::GetMetallicBackground());
    r.Shrink(1);
    const std::vector<std::string> lines = explode(fText, "\n");
    // The band height below is divided by the number of lines, so an empty list must stop here.
    if (lines.empty())
        return;
    const CFontSpec font = CABCCanvas::GetDefaultFontSpec();
    // Rounded down: 29 rows for 2 lines give bands of 14 and leave one row below the last.
    const int band = Height(r) / static_cast<int>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const int top = r.fTop + static_cast<int>(i) * band;
        const CLocalRect line(r.fLeft, static_cast<s16>(top), r.fRight,
                              static_cast<s16>(top + band));
        canvas.DrawCentredText(&line, lines[i].c_str(), font, CRGBColor::kBlack);
    }
}

void CHintView::Invalidate(CGroupView* owner) const
{
    if (owner == nullptr)
        return;
    CLocalRect r = fRect;
    owner->Invalidate(&r, false);
}

/*
 * Paints the header strip from the table's titles and the list box's cumulative column edges,
 * reading both afresh at each draw. UpdateGraphics watches the enabled state alone and stores it
 * in fDrawnEnabled. Draw uses that stored state, so the pixels agree with what the last update
 * compared.
 */
#include "Vostrane/Core/views/CListBoxTitleView.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CClipRect.h"
#include "Vostrane/Core/draw/ThemeDrawingHelpers.h"

#include <algorithm>

namespace NSVostrane
{

CListBoxTitleView::CListBoxTitleView(CGroupView* parent, CStringMatrix* matrix,
                                     CVector<s16>* columnRights)
    : CView(parent), fMatrix(matrix), fColumnRights(columnRights)
{
}

s16 CListBoxTitleView::GetHeight() const
{
    CCanvas canvas(GetCanvasSpec());
    return static_cast<s16>(canvas.GetTextHeight(CFontSpec::GetSmallSystemFont()) + 9);
}

CLocalRect CListBoxTitleView::GetCellRect(s16 col) const
{
    const CLocalRect view = GetRect();
    const u32 count = fColumnRights->GetCount();
    // With edges 50 and 120, column 2 has no edge of its own: it starts at 120 and keeps the
    // view's right edge.
    const s16 previous = col > 0 && u32(col - 1) < count ? (*fColumnRights)[u32(col - 1)] : 0;
    s16 right = view.fRight;
    if (col >= 0 && u32(col) < count)
        right =
            static_cast<s16>(std::min<s32>(view.fLeft + (*fColumnRights)[u32(col)], view.fRight));
    // The bottom pixel row is left out of the cell because Draw puts the separator line there.
    return CLocalRect(static_cast<s16>(view.fLeft + previous), view.fTop, right,
                      static_cast<s16>(view.fBottom - 1));
}

void CListBoxTitleView::Draw()
{
    CABCWindow* window = GetMotherWindow();
    if (window == nullptr)
        return;
    const CLocalRect view = GetRect();
    CABCWindow::CClipRect clip(window, view);
    CCanvas canvas(GetCanvasSpec());
    const CRGBColor text = CRGBColor::GetBevelButtonTextColor(fDrawnEnabled, false);
    canvas.DrawHorizontalLine(view.fLeft, static_cast<s16>(view.fBottom - 1),
                              static_cast<s16>(view.fRight - 1),
                              fDrawnEnabled ? CRGBColor::kBlack : CRGBColor::GetMetallicShadow());
    const CFontSpec font = CFontSpec::GetSmallSystemFont();
    const s16 columns = fMatrix->GetWidth();
    for (s16 col = 0; col <= columns; ++col)
    {
        CLocalRect cell = GetCellRect(col);
        // Starts one pixel early so that neighbors share a border: after an edge at 50 the next
        // cell begins at 49.
        if (col > 0)
            --cell.fLeft;
        MacDrawListHeaderCell(canvas, cell, fDrawnEnabled);
        // The extra last cell has no column in the table, so its title is not asked for.
        const std::string title = col < columns ? fMatrix->GetColumnTitle(col) : std::string();
        if (title.empty())
            continue;
        cell.Shrink(2);
        const CLocalRect textRect(static_cast<s16>(cell.fLeft + 3), cell.fTop,
                                  static_cast<s16>(cell.fRight - 3), cell.fBottom);
        // The shrink by 2 and the inset of 3 on each side use up 10 pixels, so a narrower cell
        // shows no text.
        if (textRect.fLeft >= textRect.fRight)
            continue;
        CABCWindow::CClipRect textClip(window, textRect);
        canvas.DrawText(textRect.fLeft,
                        static_cast<s16>(textRect.fTop + canvas.GetTextBaseline(font) + 2),
                        title.c_str(), font, text);
    }
}

void CListBoxTitleView::UpdateGraphics()
{
    if (IsEnabled() == fDrawnEnabled)
        return;
    fDrawnEnabled = IsEnabled();
    Invalidate(true);
}

} // namespace NSVostrane

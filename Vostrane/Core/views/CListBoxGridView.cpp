/*
 * Shows part of a string table and repaints as little as it can. Setters such as SetTopRow and
 * MatrixChanged just note the new state; UpdateGraphics then scrolls, compares and refreshes, in
 * that order. Draw paints from fDrawnMatrix and fDrawnFocus, so new table content appears only
 * after an update has run. Visible rows count from 0 at the grid's top, and the table row is
 * fTopRow plus the visible row.
 */
#include "Vostrane/Core/views/CListBoxGridView.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CClipRect.h"
#include "Vostrane/Core/support/ArithmeticHelpers.h"

#include <algorithm>
#include <cstdlib>

namespace NSVostrane
{

CListBoxGridView::CListBoxGridView(CGroupView* parent, CStringMatrix* matrix,
                                   CVector<s16>* columnRights)
    : CView(parent), fMatrix(matrix), fColumnRights(columnRights),
      fDrawnMatrix(matrix->GetWidth(), 0)
{
}

// ---- Geometry

s16 CListBoxGridView::GetRowHeight() const
{
    if (fRowHeight == 0)
    {
        CCanvas canvas(GetCanvasSpec());
        const s16 text = canvas.GetTextHeight(CFontSpec::GetSmallSystemFont());
        // Without a window there is nothing to measure: measure again later.
        if (text == 0)
            return 3;
        fRowHeight = static_cast<s16>(text + 3);
    }
    return fRowHeight;
}

s16 CListBoxGridView::GetNumberOfRowsInView() const
{
    return static_cast<s16>(DivideAndRoundUp(GetRect().GetHeight(), GetRowHeight()));
}

s16 CListBoxGridView::GetMaxTopRow() const
{
    // With 20 table rows and 8 lines in view the result is 13: rows 13 to 19 fill the first seven
    // lines, and the eighth, which may be cut off, stays empty.
    return static_cast<s16>(std::max<s32>(fMatrix->GetHeight() - GetNumberOfRowsInView() + 1, 0));
}

CLocalRect CListBoxGridView::GetRowRect(s16 row) const
{
    const CLocalRect grid = GetRect();
    const s32 top = grid.fTop + s32(GetRowHeight()) * row;
    return CLocalRect(grid.fLeft, static_cast<s16>(top), grid.fRight,
                      static_cast<s16>(top + GetRowHeight()));
}

CLocalRect CListBoxGridView::GetCellRect(s16 col, s16 row) const
{
    CLocalRect r = GetRowRect(row);
    const s16 left = GetRect().fLeft;
    const s16 right = (*fColumnRights)[static_cast<u32>(col < 0 ? -1 : col)];
    // Edges are cumulative, so a column begins at the edge before it: with edges 50 and 120,
    // column 1 spans 50 to 120 from the grid's left.
    r.fLeft = static_cast<s16>(left + (col > 0 ? (*fColumnRights)[static_cast<u32>(col - 1)] : 0));
    r.fRight = static_cast<s16>(left + right);
    return r;
}

void CListBoxGridView::InvalidateRow(s16 row)
{
    CLocalRect r = GetRowRect(row);
    // The last line in view can reach below the grid; without the cut, pixels under the grid would
    // be invalidated too.
    r.fBottom = std::min(r.fBottom, GetRect().fBottom);
    Invalidate(&r, true);
}

void CListBoxGridView::InvalidateCell(s16 col, s16 row)
{
    CLocalRect r = GetCellRect(col, row);
    r.fBottom = std::min(r.fBottom, GetRect().fBottom);
    Invalidate(&r, true);
}

bool CListBoxGridView::GetClickedRow(s16 x, s16 y, s16* row) const
{
    if (!IsPointInView(x, y))
        return false;
    const s32 count = fColumnRights->GetCount();
    const s32 lastEdge = count > 0 ? GetRect().fLeft + (*fColumnRights)[u32(count - 1)] : 0;
    const s32 at = fTopRow + (y - GetRect().fTop) / GetRowHeight();
    if (count == 0 || x >= lastEdge || !TableRowExists(at))
        *row = -1;
    else
        *row = static_cast<s16>(at);
    return true;
}

void CListBoxGridView::ShowRowInView(s16 row)
{
    const s16 inView = GetNumberOfRowsInView();
    // A row in view, even in the cut last line, does not move the grid. Otherwise, with 8 lines in
    // view, row 30 gives top row 26 before the clamp.
    if (row < fTopRow || row > fTopRow + inView - 1)
        fTopRow = static_cast<s16>(row - inView / 2);
    fTopRow = std::clamp<s16>(fTopRow, 0, GetMaxTopRow());
}

bool CListBoxGridView::TableRowExists(s32 row) const
{
    return row >= 0 && row < fMatrix->GetHeight();
}

// ---- The update pass

void CListBoxGridView::UpdateGraphics()
{
    if (fDrawnFocus != fFocus)
        fMatrixChanged = true;
    // Positive when the pixels must move down: from top row 10 to 7 gives 3.
    const s32 rows = s32(fDrawnTopRow) - fTopRow;
    if (rows != 0)
    {
        // Scrolling comes first so that the copy lines up with the new top row before the
        // comparison; the flag then gets the exposed, empty rows filled in.
        ScrollDrawnRows(rows);
        fDrawnTopRow = fTopRow;
        fMatrixChanged = true;
    }
    if (fMatrixChanged)
    {
        // Comparing must come before the refresh, which overwrites the old content it compares
        // with.
        CompareRows();
        RefreshDrawnRows();
    }
    // Set after CompareRows, which needs the old focus to find the selected rows whose fill
    // changes.
    fDrawnFocus = fFocus;
    fMatrixChanged = false;
}

void CListBoxGridView::ScrollDrawnRows(s32 rows)
{
    // A move of a whole view or more leaves no pixel to keep.
    if (std::abs(rows) >= GetNumberOfRowsInView())
    {
        fDrawnMatrix.Clear();
        Invalidate(true);
        return;
    }
    if (CABCWindow* window = GetMotherWindow())
        window->ScrollRect(GetRect(), 0, static_cast<s16>(rows * GetRowHeight()));
    // The drawn rows follow the pixels; the exposed rows stand empty (the
    // scroll has invalidated them).
    const s16 width = fDrawnMatrix.GetWidth();
    // With five drawn rows and rows = 2, new row 2 takes old row 0, and rows 0 and 1 stay empty;
    // with -2, new row 0 takes old row 2.
    CStringMatrix shifted(width, 0);
    const s32 count = fDrawnMatrix.GetHeight();
    for (s32 r = 0; r < count; ++r)
    {
        shifted.AppendRows(1);
        const s32 from = r - rows;
        if (from >= 0 && from < count)
            shifted.CopyRowFrom(fDrawnMatrix, static_cast<s16>(from), static_cast<s16>(r));
    }
    fDrawnMatrix = shifted;
}

void CListBoxGridView::CompareRows()
{
    const s16 inView = GetNumberOfRowsInView();
    const s16 drawn = fDrawnMatrix.GetHeight();
    for (s16 r = 0; r < inView; ++r)
    {
        const s32 t = s32(fTopRow) + r;
        const bool exists = TableRowExists(t);
        if (r >= drawn)
        {
            if (!exists)
                break;
            InvalidateRow(r);
            continue;
        }
        const s16 row = static_cast<s16>(t);
        // A drawn row that has left the table must be painted over. Testing exists first keeps
        // IsSelected from being asked about a missing row.
        if (!exists || fDrawnMatrix.IsSelected(r) != fMatrix->IsSelected(row))
        {
            InvalidateRow(r);
            continue;
        }
        // Focus changes the fill of selected rows only; the others are white either way.
        if (fMatrix->IsSelected(row) && fDrawnFocus != fFocus)
        {
            InvalidateRow(r);
            continue;
        }
        for (s16 c = 0; c < fMatrix->GetWidth(); ++c)
            if (fDrawnMatrix.GetStringRef(c, r) != fMatrix->GetStringRef(c, row))
                InvalidateCell(c, r);
    }
}

void CListBoxGridView::RefreshDrawnRows()
{
    fDrawnMatrix.Clear();
    const s16 inView = GetNumberOfRowsInView();
    for (s16 r = 0; r < inView && TableRowExists(s32(fTopRow) + r); ++r)
    {
        fDrawnMatrix.AppendRows(1);
        fDrawnMatrix.CopyRowFrom(*fMatrix, static_cast<s16>(fTopRow + r), r);
    }
}

void CListBoxGridView::PositionChanged(const CLocalRect*, const CLocalRect*)
{
    const s16 maxTop = GetMaxTopRow();
    fTopRow = std::min(fTopRow, maxTop);
    // The drawn top gets the same limit: if both were 13 and the limit is now 10, they still
    // match, and the comparison rather than a scroll finds what changed.
    fDrawnTopRow = std::min(fDrawnTopRow, maxTop);
    fMatrixChanged = true;
}

void CListBoxGridView::Primed()
{
    CView::Primed();
    fMatrixChanged = true;
    // Fills the copy at once, as Draw has no rows to paint while it is empty.
    UpdateGraphics();
}

// ---- Drawing

void CListBoxGridView::Draw()
{
    CABCWindow* window = GetMotherWindow();
    if (window == nullptr)
        return;
    const CLocalRect grid = GetRect();
    CABCWindow::CClipRect clip(window, grid);
    CCanvas canvas(GetCanvasSpec());
    const CRGBColor white = CRGBColor::kWhite;
    const CRGBColor highlight = CRGBColor::GetHighLightColor();
    const s16 columns = static_cast<s16>(
        std::min<u32>(fColumnRights->GetCount(), static_cast<u32>(fDrawnMatrix.GetWidth())));
    const s16 rows = fDrawnMatrix.GetHeight();
    for (s16 r = 0; r < rows; ++r)
    {
        const bool selected = fDrawnMatrix.IsSelected(r);
        const CRGBColor frame = selected ? highlight : white;
        // A selected row is filled just while the list has focus; without it, only the outline is
        // highlighted.
        const CRGBColor fill = selected && fDrawnFocus ? highlight : white;
        for (s16 c = 0; c < columns; ++c)
        {
            const CLocalRect cell = GetCellRect(c, r);
            if (cell.fLeft >= grid.fRight)
                break;
            DrawCell(canvas, cell, fDrawnMatrix.GetStringRef(c, r), frame, fill, c == 0,
                     c == fDrawnMatrix.GetWidth() - 1);
        }
    }
    // The cells leave two areas: the strip right of the last edge and the space below the rows.
    // Both are painted white so that old pixels do not remain there.
    const s32 rowsBottom = grid.fTop + s32(rows) * GetRowHeight();
    if (columns > 0 && rows > 0)
    {
        CLocalRect strip(static_cast<s16>(grid.fLeft + (*fColumnRights)[u32(columns - 1)]),
                         grid.fTop, grid.fRight,
                         static_cast<s16>(std::min<s32>(rowsBottom, grid.fBottom)));
        if (strip.fLeft < strip.fRight && strip.fTop < strip.fBottom)
            canvas.DrawRect(&strip, white);
    }
    if (rowsBottom < grid.fBottom)
    {
        CLocalRect below(grid.fLeft, static_cast<s16>(rowsBottom), grid.fRight, grid.fBottom);
        canvas.DrawRect(&below, white);
    }
}

void CListBoxGridView::DrawCell(CCanvas& canvas, const CLocalRect& cell, const std::string& text,
                                const CRGBColor& frame, const CRGBColor& fill, bool first,
                                bool last)
{
    s16 l = cell.fLeft, t = cell.fTop, r = cell.fRight, b = cell.fBottom;
    canvas.DrawHorizontalLine(l, t, static_cast<s16>(r - 1), frame);
    canvas.DrawHorizontalLine(l, static_cast<s16>(b - 1), static_cast<s16>(r - 1), frame);
    ++t;
    --b;
    // Only the outer sides take the frame color, so a selected row looks like one outlined bar
    // across its columns.
    canvas.DrawVerticalLine(l, t, static_cast<s16>(b - 1), first ? frame : fill);
    ++l;
    canvas.DrawVerticalLine(static_cast<s16>(r - 1), t, static_cast<s16>(b - 1),
                            last ? frame : fill);
    --r;
    CLocalRect inside(l, t, r, b);
    canvas.DrawRect(&inside, fill);
    if (text.empty())
        return;
    const CLocalRect textRect(static_cast<s16>(l + kTextInset), t, static_cast<s16>(r - kTextInset),
                              b);
    // A column 8 pixels wide has no room for text: the frame takes 1 and kTextInset 3 on each
    // side.
    if (textRect.fLeft >= textRect.fRight)
        return;
    CABCWindow::CClipRect clip(GetMotherWindow(), textRect);
    const CFontSpec font = CFontSpec::GetSmallSystemFont();
    canvas.DrawText(textRect.fLeft, static_cast<s16>(t + canvas.GetTextBaseline(font)),
                    text.c_str(), font, CRGBColor::GetListViewTextColor(true));
}

} // namespace NSVostrane

/*
 * Joins grid, title row and scroll bar into one list and turns clicks and keys into selection
 * requests. A Request method builds a CChange, and RequestChange holds it up for one forced setup
 * pass, in which the owner reads it and applies it through SetChange or a selection method. Those
 * write the selection into the shared table, move fAnchorRow and fCurrentRow, and flag the grid to
 * compare at its next update. Scrolling skips the owner: SetupState and DoMouseWheel set the
 * grid's top row directly.
 */
#include "Vostrane/Core/views/CListBoxView.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/ThemeDrawingHelpers.h"

#include <algorithm>

namespace NSVostrane
{

// Grid and title row receive the address of fColumnRights, so both see changed edges without being
// told.
CListBoxView::CListBoxView(CGroupView* parent, CStringMatrix* matrix)
    : CGroupView(parent), fMatrix(matrix), fGrid(this, matrix, &fColumnRights),
      fTitleRow(this, matrix, &fColumnRights), fScrollBar(this, CScrollBarView::kVertical)
{
    Build();
}

CListBoxView::CListBoxView(CGroupView* parent, const CDialogItemInfo* item, CStringMatrix* matrix)
    : CGroupView(parent, item), fMatrix(matrix), fGrid(this, matrix, &fColumnRights),
      fTitleRow(this, matrix, &fColumnRights), fScrollBar(this, CScrollBarView::kVertical)
{
    Build();
    // Inside a constructor this call runs this class's own version, even when a derived class
    // overrides it.
    PositionSubViews();
}

CListBoxView::~CListBoxView() = default;

void CListBoxView::Build()
{
    SetCanHaveFocus(true);
    SetInvalidateMode(kInvalidateCustom);
}

// ---- Columns and layout

void CListBoxView::MakeDefaultColumns()
{
    // Edges that exist are kept, so widths the owner has set survive each new layout.
    if (fColumnRights.GetCount() > 0)
        return;
    // The table needs at least one column here, as its width is the divisor. A width of 200 with
    // three columns gives edges 66, 132 and 198.
    const s16 width = static_cast<s16>(GetRect().GetWidth() / fMatrix->GetWidth());
    for (s16 i = 0; i < fMatrix->GetWidth(); ++i)
        fColumnRights.Append(1, static_cast<s16>((i + 1) * width));
}

void CListBoxView::SetColumnWidth(s16 col, s16 width)
{
    // The edges must exist before one can be changed.
    MakeDefaultColumns();
    const u32 at = static_cast<u32>(col < 0 ? -1 : col);
    const s16 previous = col > 0 ? fColumnRights[at - 1] : 0;
    // With edges 50, 120 and 200, setting column 1 to 100 gives a difference of 30 and the edges
    // 50, 150 and 230.
    const s16 difference = static_cast<s16>(width - (fColumnRights[at] - previous));
    for (u32 i = at; i < fColumnRights.GetCount(); ++i)
        fColumnRights[i] = static_cast<s16>(fColumnRights[i] + difference);
}

void CListBoxView::PositionSubViews()
{
    CGroupView::PositionSubViews();
    CLocalRect r = GetRect();
    r.Shrink(kFrameInset);
    MakeDefaultColumns();
    --r.fTop;
    const s16 titleHeight = fTitleRow.GetHeight();
    const s16 barWidth = CScrollBarView::GetSystemScrollBarWidth();
    const s16 rowsTop = static_cast<s16>(r.fTop + titleHeight);
    // The title row reaches one pixel beyond the frame rectangle at the top, left and right.
    const CLocalRect title(static_cast<s16>(r.fLeft - 1), r.fTop, static_cast<s16>(r.fRight + 1),
                           rowsTop);
    fTitleRow.Position(&title);
    // Grid and bar meet exactly: with r.fRight 200 and a bar width of 15, the grid ends at 186,
    // and the bar, after its offset, runs from 186 to 201.
    const CLocalRect grid(r.fLeft, rowsTop, static_cast<s16>(r.fRight - barWidth + 1), r.fBottom);
    fGrid.Position(&grid);
    CLocalRect bar(static_cast<s16>(r.fRight - barWidth), rowsTop, r.fRight, r.fBottom);
    bar.Offset(1, 0);
    bar.GrowVertical(1);
    fScrollBar.Position(&bar);
}

// ---- Frame

void CListBoxView::DrawExceptSubViews()
{
    CLocalRect frame = GetRect();
    frame.Shrink(kFrameInset);
    CCanvas canvas(GetCanvasSpec());
    if (fDrawnFocus)
    {
        MacDrawListBoxFrame(canvas, frame, true);
        MacDrawFocusRing(canvas, frame, true, GetBackgroundColor());
        return;
    }
    // The order is the reverse of the focused case: the ring goes first, so the frame is drawn
    // over it.
    MacDrawFocusRing(canvas, frame, false, GetBackgroundColor());
    MacDrawListBoxFrame(canvas, frame, fDrawnActive);
}

void CListBoxView::InvalidateRing(const CLocalRect& rect)
{
    CLocalRect inner = rect;
    inner.Shrink(kFrameInset);
    CRegion ring(&rect);
    // Only the outer kFrameInset pixels are invalidated, so a focus change does not redraw the
    // rows by way of the frame.
    ring.SubRectangle(&inner);
    Invalidate(&ring, false);
}

void CListBoxView::CustomInvalidate(const CLocalRect* oldRect, const CLocalRect* newRect)
{
    // The old ring must be painted over and the new one drawn; when just the look changes, both
    // rectangles are the same.
    InvalidateRing(*oldRect);
    InvalidateRing(*newRect);
}

void CListBoxView::UpdateGraphics()
{
    const CLocalRect r = GetRect();
    if (IsEnabled() != fDrawnActive)
    {
        fDrawnActive = IsEnabled();
        CustomInvalidate(&r, &r);
    }
    const bool focus = DoesThisOrSubViewHaveFocus();
    if (focus != fDrawnFocus)
    {
        fDrawnFocus = focus;
        CustomInvalidate(&r, &r);
        // The flag is set before the base class's update below, so that the grid can compare with
        // the new focus in the same pass.
        fGrid.SetFocusFlag(focus);
    }
    CGroupView::UpdateGraphics();
}

// ---- Setup

void CListBoxView::SetupState()
{
    // One less than the lines in view, since the last may be cut off.
    const s16 visible = static_cast<s16>(fGrid.GetNumberOfRowsInView() - 1);
    const s16 maxTop = fGrid.GetMaxTopRow();
    // The number of possible top rows, 0 to maxTop.
    const s32 total = maxTop + 1;
    CScrollBarView::CChange change;
    if (fScrollBar.GetRequestedChange(&change))
    {
        s32 position = 0;
        s16 thumb = 0;
        if (CScrollBarView::ChangeToPos(&change, fGrid.GetTopRow(), 1, visible, total, &position,
                                        &thumb))
            fGrid.SetTopRow(static_cast<s16>(position));
    }
    // Also needed without a scroll request: the table may have lost rows since the last pass.
    fGrid.SetTopRow(std::min(fGrid.GetTopRow(), maxTop));
    if (maxTop > 0)
    {
        fScrollBar.SetEnabled(true);
        // Scales the top row to the bar's range, so that maxTop lands exactly on kTotalRange - 1.
        // Multiplying in s32 before dividing keeps the precision, and the test above rules out a
        // zero divisor.
        fScrollBar.SetPos(
            static_cast<s16>(s32(fGrid.GetTopRow()) * (CScrollBarView::kTotalRange - 1) / maxTop));
    }
    else
    {
        fScrollBar.SetEnabled(false);
        fScrollBar.SetPos(0);
    }
    CGroupView::SetupState();
}

// ---- Selection

void CListBoxView::ClearSelection()
{
    fMatrix->ClearSelection();
    // -1 means no row: the next arrow key then starts from the top of the table.
    fAnchorRow = fCurrentRow = -1;
    fGrid.MatrixChanged();
}

void CListBoxView::SelectRow(s16 row)
{
    if (row == -1)
    {
        ClearSelection();
        return;
    }
    // The row is checked before anything changes.
    fMatrix->IsSelected(row);
    fMatrix->ClearSelection();
    fMatrix->SelectRow(row, true);
    fGrid.ShowRowInView(row);
    // Anchor and current row coincide, so a later range request extends from this row.
    fAnchorRow = fCurrentRow = row;
    fGrid.MatrixChanged();
}

void CListBoxView::AddSelectedRow(s16 row)
{
    fMatrix->SelectRow(row, true);
    fGrid.ShowRowInView(row);
    fAnchorRow = fCurrentRow = row;
    fGrid.MatrixChanged();
}

void CListBoxView::DeselectRow(s16 row)
{
    fMatrix->SelectRow(row, false);
    fGrid.ShowRowInView(row);
    // A deselected row becomes the anchor too, and a following range starts from it.
    fAnchorRow = fCurrentRow = row;
    fGrid.MatrixChanged();
}

void CListBoxView::SelectRange(s16 row, s16 anchor)
{
    const s16 from = std::min(row, anchor), to = std::max(row, anchor);
    // Both ends are checked before anything changes.
    fMatrix->IsSelected(from);
    fMatrix->IsSelected(to);
    fMatrix->ClearSelection();
    for (s16 r = from; r <= to; ++r)
        fMatrix->SelectRow(r, true);
    fGrid.ShowRowInView(row);
    // The anchor stays put while row is the moving end. After row 3 with anchor 7, RequestNextAdd
    // asks for 4 to 7, which shortens the range.
    fAnchorRow = anchor;
    fCurrentRow = row;
    fGrid.MatrixChanged();
}

void CListBoxView::SetChange(const CChange* change)
{
    switch (change->fKind)
    {
    case kClearSelection:
        ClearSelection();
        break;
    case kSingleRow:
        SelectRow(change->fRow);
        break;
    case kAddRow:
        AddSelectedRow(change->fRow);
        break;
    case kRemoveRow:
        DeselectRow(change->fRow);
        break;
    case kRowRange:
        SelectRange(change->fRow, change->fAnchor);
        break;
    }
}

// ---- Requests

bool CListBoxView::GetRequestedChange(CChange* out)
{
    if (!fRequestPending)
        return false;
    *out = fRequestedChange;
    // Reading consumes the request, so a second read in the same pass returns false.
    fRequestPending = false;
    return true;
}

bool CListBoxView::GetRequestedSelection(s16* row)
{
    if (!fRequestPending)
        return false;
    // This clears the same flag as GetRequestedChange, so an owner uses one of the two. Toggles
    // and ranges are reduced here to the row they name.
    fRequestPending = false;
    *row = fRequestedChange.fKind == kClearSelection ? -1 : fRequestedChange.fRow;
    return true;
}

void CListBoxView::RequestChange(const CChange* change)
{
    fRequestedChange = *change;
    // The flag is up just during the forced pass. Clearing it afterwards keeps an unread request
    // from turning up in a later, unrelated pass.
    fRequestPending = true;
    CApplication::ForceSetupIfRunning();
    fRequestPending = false;
}

void CListBoxView::RequestRowClick(s16 row)
{
    // A click beside the rows asks to clear the selection, whereas toggle and range clicks there
    // are ignored.
    const CChange change(IsRow(row) ? kSingleRow : kClearSelection, row, 0);
    RequestChange(&change);
}

void CListBoxView::RequestRowToggleClick(s16 row)
{
    if (!IsRow(row))
        return;
    const CChange change(fMatrix->IsSelected(row) ? kRemoveRow : kAddRow, row, 0);
    RequestChange(&change);
}

void CListBoxView::RequestRowRangeClick(s16 row)
{
    if (!IsRow(row))
        return;
    // Without an anchor there is nothing to extend from, so the click counts as a plain one.
    const CChange change =
        fAnchorRow == -1 ? CChange(kSingleRow, row, 0) : CChange(kRowRange, row, fAnchorRow);
    RequestChange(&change);
}

void CListBoxView::RequestNext()
{
    if (fMatrix->GetHeight() == 0)
        return;
    // At the last row the same row is requested again instead of one past the end.
    const s16 row =
        fCurrentRow == -1 ? s16(0) : std::min<s16>(static_cast<s16>(fCurrentRow + 1), LastRow());
    const CChange change(kSingleRow, row, 0);
    RequestChange(&change);
}

void CListBoxView::RequestNextAdd()
{
    if (fMatrix->GetHeight() == 0)
        return;
    // With no anchor, row 0 serves as one and the range is 0 to 1, or just row 0 in a one-row
    // table.
    const CChange change =
        fAnchorRow == -1
            ? CChange(kRowRange, std::min<s16>(1, LastRow()), 0)
            : CChange(kRowRange, std::min<s16>(static_cast<s16>(fCurrentRow + 1), LastRow()),
                      fAnchorRow);
    RequestChange(&change);
}

void CListBoxView::RequestPrevious()
{
    if (fMatrix->GetHeight() == 0)
        return;
    const s16 row =
        fCurrentRow == -1 ? s16(0) : std::max<s16>(static_cast<s16>(fCurrentRow - 1), 0);
    const CChange change(kSingleRow, row, 0);
    RequestChange(&change);
}

void CListBoxView::RequestPreviousAdd()
{
    // Unlike RequestNextAdd, this does nothing without an anchor.
    if (fMatrix->GetHeight() == 0 || fAnchorRow == -1)
        return;
    const CChange change(kRowRange, std::max<s16>(static_cast<s16>(fCurrentRow - 1), 0),
                         fAnchorRow);
    RequestChange(&change);
}

// ---- Mouse, keys and wheel

void CListBoxView::Click(const CClickSpec& spec)
{
    if (!IsEnabled())
        return;
    CGroupView::Click(spec);
    s16 row = -1;
    // False means the point is outside the grid, for instance on the title row or the scroll bar.
    if (!fGrid.GetClickedRow(spec.GetX(), spec.GetY(), &row))
        return;
    if (spec.IsDoubleClick() && fDoubleClickAsEnter)
    {
        CKeySpec enter;
        enter.fVirtualKey = CKeySpec::kReturn;
        enter.fState = CKeySpec::kDown;
        enter.fASCII = 13;
        enter.fMacMessage = 13;
        // Calls the base class directly, so the made-up Return key does not pass through this
        // class's own key handling.
        CView::HandleKeyDownUp(&enter);
        return;
    }
    const CModifierKeyStatus modifiers = spec.GetModifierKeys();
    // Shift is tested first, so a click with both keys held selects a range.
    if (modifiers.IsShiftKeyDown())
        RequestRowRangeClick(row);
    else if (modifiers.IsMenuShortcutKeyDown())
        RequestRowToggleClick(row);
    else
        RequestRowClick(row);
}

void CListBoxView::HandleKeyDownUp(const CKeySpec* key)
{
    // Arrows act on the press only; if the release counted too, one stroke would move two rows.
    if (key->fState != CKeySpec::kUp)
    {
        const bool shift = key->fModifiers.IsShiftKeyDown();
        if (key->fVirtualKey == CKeySpec::kArrowUp)
        {
            if (shift)
                RequestPreviousAdd();
            else
                RequestPrevious();
        }
        else if (key->fVirtualKey == CKeySpec::kArrowDown)
        {
            if (shift)
                RequestNextAdd();
            else
                RequestNext();
        }
    }
    fScrollBar.RequestFromKeySpec(key);
    CView::HandleKeyDownUp(key);
}

void CListBoxView::DoMouseWheel(u16, s16 delta, const CLocalPoint&)
{
    if (delta == 0)
        return;
    const s32 rows = delta / 120;
    // A positive delta moves toward the table's start: 240 lowers the top row by 2. A delta
    // smaller than 120 either way gives 0 rows and ends at the next test.
    const s16 top =
        static_cast<s16>(std::clamp<s32>(s32(fGrid.GetTopRow()) - rows, 0, fGrid.GetMaxTopRow()));
    if (top == fGrid.GetTopRow())
        return;
    fGrid.SetTopRow(top);
    // The setup pass brings the scroll bar in line with the new top row.
    CApplication::ForceSetupIfRunning();
}

} // namespace NSVostrane

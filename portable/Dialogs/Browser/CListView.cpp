/*
 * Keeps items paired with their row views, lays them out in a scrolling column and tracks which
 * are selected. Rows report clicks to the list, which updates the selection and the anchor, calls
 * a hook of the derived list and then asks for a set-up pass. Keys take the same selection path
 * and also move the vertical offset. Inserting, sorting and erasing do not lay anything out, so
 * PositionItems must follow to place the rows and refresh the list height that scrolling relies
 * on.
 */
#include "portable/Dialogs/Browser/CListView.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CModifierKeyStatus.h"
#include "Vostrane/Core/support/StdStringHelpers.h"
#include "portable/Dialogs/Browser/CABCLVItem.h"
#include "portable/Dialogs/Browser/CLVItemView.h"

#include <algorithm>
#include <limits>
#include <utility>

using NSVostrane::CKeySpec;
using NSVostrane::CLocalRect;
using NSVostrane::s16;
using NSVostrane::s32;

const NSVostrane::CFontSpec CListView::kListViewFont("Geneva", 10);

CListView::CListView(NSVostrane::CGroupView* parent, bool multipleSelection)
    : NSVostrane::CScrollView(parent), fMultipleSelection(multipleSelection)
{
    SetCanHaveFocus(true);
    SetVerticalOffset(0);
}

CListView::~CListView()
{
    // The rows leave this group while it is still one.
    Erase();
}

void CListView::Insert(std::unique_ptr<CABCLVItem> item, CResourceIcon icon)
{
    InsertRow(std::move(item), CABCIcon(), icon);
}

void CListView::Insert(std::unique_ptr<CABCLVItem> item, CABCIcon icon)
{
    InsertRow(std::move(item), icon, CResourceIcon());
}

void CListView::InsertRow(std::unique_ptr<CABCLVItem> item, CABCIcon systemIcon,
                          CResourceIcon resourceIcon)
{
    // The caption is read here, before the item is moved into the list; the item must not be null.
    auto view = std::make_unique<CLVItemView>(*this, item->GetCaption(), systemIcon, resourceIcon);
    item->SetView(view.get());
    // Moving the pointers leaves item and view where they are in memory, so the view pointer given
    // to the item stays valid, also when the vector grows.
    fRows.push_back(SRow{std::move(item), std::move(view)});
}

void CListView::Erase()
{
    if (fRows.empty())
        return;
    // Must run while the rows still exist, as it calls each selected view. The list height keeps
    // its old value until the next PositionItems.
    ClearSelection();
    fAnchor = nullptr;
    // The last row first: each row leaves the list's children at their end.
    while (!fRows.empty())
        fRows.pop_back();
}

void CListView::PositionItems()
{
    PositionItems(0);
}

void CListView::PositionItems(std::size_t first)
{
    const CLocalRect inner = GetInnerRect();
    // Rows lie from the list's top less the offset drawn, in 64 bits: the
    // offset and the list's height reach far beyond the 16 bits of window
    // coordinates (1,927 rows), which only the rows near the part shown
    // need. A row that would lie beyond them is held at the edge, far
    // outside any window, instead of wrapping round onto the rows shown.
    const NSVostrane::s64 origin = NSVostrane::s64(GetOuterRect().fTop) - GetDrawnVerticalOffset();
    constexpr NSVostrane::s64 kHighest = std::numeric_limits<s16>::min();
    // Leaves room for the row's own height, so that top + 17 still fits 16 bits: 32767 - 17 =
    // 32750. With the origin at 0, row 100 lies at 1700, while row 2000 would lie at 34000 and is
    // held at 32750.
    constexpr NSVostrane::s64 kLowest = std::numeric_limits<s16>::max() - kRowHeight;
    for (std::size_t i = first; i < fRows.size(); ++i)
    {
        const NSVostrane::s64 top = std::clamp<NSVostrane::s64>(
            origin + static_cast<NSVostrane::s64>(i) * kRowHeight, kHighest, kLowest);
        const CLocalRect r(inner.fLeft, static_cast<s16>(top), inner.fRight,
                           static_cast<s16>(top + kRowHeight));
        fRows[i].fView->Position(&r);
    }
    // Counts all rows, even when only those from a later index were placed.
    fListHeight = static_cast<s32>(fRows.size()) * kRowHeight;
}

void CListView::PositionSubViews()
{
    PositionItems();
}

CABCLVItem* CListView::GetItem(std::size_t index) const
{
    return index < fRows.size() ? fRows[index].fItem.get() : nullptr;
}

CABCLVItem* CListView::FindItem(const CLVItemView* view) const
{
    const std::size_t index = IndexOf(view);
    return index < fRows.size() ? fRows[index].fItem.get() : nullptr;
}

// Compares addresses only, so a null pointer or a row that is no longer listed is a valid question
// and gives the row count.
std::size_t CListView::IndexOf(const CLVItemView* view) const
{
    const auto found = std::find_if(fRows.begin(), fRows.end(),
                                    [view](const SRow& row) { return row.fView.get() == view; });
    return static_cast<std::size_t>(found - fRows.begin());
}

void CListView::SortLess()
{
    StableSortItems(
        [](const CABCLVItem& a, const CABCLVItem& b)
        { return NSVostrane::StringCompareIgnoreCase(a.GetCaption(), b.GetCaption()) < 0; });
}

void CListView::StableSortItems(
    const std::function<bool(const CABCLVItem&, const CABCLVItem&)>& less)
{
    // Item and view move as one record, and neither changes its address, so the selection and the
    // anchor survive a sort.
    std::stable_sort(fRows.begin(), fRows.end(),
                     [&less](const SRow& a, const SRow& b) { return less(*a.fItem, *b.fItem); });
}

bool CListView::IsItemSelected(const CLVItemView* view) const
{
    return std::find(fSelection.begin(), fSelection.end(), view) != fSelection.end();
}

void CListView::AddSelection(CLVItemView& view)
{
    // Keeps each row in the selection at most once, which GetCurrentItem relies on when it tests
    // for a size of 1.
    if (IsItemSelected(&view))
        return;
    view.SetSelection(true);
    fSelection.push_back(&view);
}

void CListView::RemoveSelection(CLVItemView& view)
{
    std::erase(fSelection, &view);
    view.SetSelection(false);
}

void CListView::ClearSelection()
{
    for (CLVItemView* view : fSelection)
        view->SetSelection(false);
    fSelection.clear();
}

CLVItemView* CListView::GetCurrentItem() const
{
    if (fSelection.size() == 1)
        return fSelection.front();
    if (fSelection.size() > 1 && fAnchor != nullptr)
        return fAnchor->GetView();
    return fRows.empty() ? nullptr : fRows.front().fView.get();
}

bool CListView::HasSingleSelectionItemSelected() const
{
    return std::any_of(fSelection.begin(), fSelection.end(),
                       [this](const CLVItemView* view)
                       {
                           const CABCLVItem* item = FindItem(view);
                           return item != nullptr && IsSingleSelectionItem(*item);
                       });
}

// The one place where clicks and arrow steps change the selection. It clears first if needed, then
// either extends from the anchor or adds or toggles the one row.
void CListView::HandleExtendedSelection(CLVItemView& view, bool forceAdd)
{
    CABCLVItem* item = FindItem(&view);
    if (item == nullptr)
        return;
    const NSVostrane::CModifierKeyStatus keys = NSVostrane::CModifierKeyStatus::GetCurrentStatus();
    const bool option = keys.IsAlternateKeyDown();
    const bool shift = keys.IsShiftKeyDown();
    const bool single = IsSingleSelectionItem(*item);
    // The old selection survives only in a multiple selection list, with Option or Shift held, and
    // with no row in it that may only be selected alone.
    const bool clearFirst =
        HasSingleSelectionItemSelected() || !fMultipleSelection || !(option || shift);
    if (single || clearFirst)
        ClearSelection();
    if (single)
        fAnchor = nullptr;

    // Set when Shift is held in a single selection list that has an anchor: the row is selected as
    // usual, but the anchor stays where it was.
    bool shiftStep = false;
    if (fAnchor != nullptr && shift)
    {
        if (fMultipleSelection)
        {
            const std::size_t a = IndexOf(fAnchor->GetView());
            const std::size_t b = IndexOf(&view);
            // Runs from the lower to the higher index, whichever end the anchor is: anchor 5 and
            // row 2 select rows 2 to 5. Rows that must stand alone are left out, and rows selected
            // outside the range stay selected.
            for (std::size_t i = std::min(a, b); i <= std::max(a, b) && i < fRows.size(); ++i)
                if (!IsSingleSelectionItem(*fRows[i].fItem))
                    AddSelection(*fRows[i].fView);
            return;
        }
        shiftStep = true;
    }
    // After a plain click the selection is already empty, so the row is added again; only a click
    // that kept the selection can toggle a row out.
    if (IsItemSelected(&view) && !forceAdd)
        RemoveSelection(view);
    else
        AddSelection(view);
    // The row becomes the anchor even if it was just toggled out.
    if (!shiftStep && !single)
        fAnchor = item;
}

void CListView::ItemClicked(CLVItemView* view)
{
    HandleExtendedSelection(*view, false);
    ItemClickedAction(FindItem(view));
    // Comes last because the pass may rebuild the list; neither the view nor its item may be used
    // after it.
    NSVostrane::CApplication::ForceSetupIfRunning();
}

void CListView::ItemSecondClicked(CLVItemView* view)
{
    // Modifier keys play no part here: the row ends up as the only one selected, and the anchor is
    // left alone.
    ClearSelection();
    AddSelection(*view);
    ItemSecondClickedAction(FindItem(view));
    NSVostrane::CApplication::ForceSetupIfRunning();
}

void CListView::ItemDoContextMenu(CLVItemView* view, const NSVostrane::CLocalPoint& point)
{
    // A row already selected keeps the whole selection, so the menu can apply to several rows.
    if (!IsItemSelected(view))
        HandleExtendedSelection(*view, true);
    ItemDoContextMenuAction(FindItem(view), point);
    NSVostrane::CApplication::ForceSetupIfRunning();
}

void CListView::HandleNavigationKey(const CKeySpec* key)
{
    if (key == nullptr || (key->fState != CKeySpec::kDown && key->fState != CKeySpec::kRepeat))
        return;
    const s32 offset = static_cast<s32>(GetVerticalOffset());
    const s32 page = GetRect().GetHeight();
    const CKeySpec::EVirtualKey virtualKey = key->fVirtualKey;
    if (virtualKey == CKeySpec::kReturn || virtualKey == CKeySpec::kNumberPadEnter)
    {
        if (CLVItemView* current = GetCurrentItem())
            ItemSecondClicked(current);
    }
    else if (virtualKey == CKeySpec::kPageUp)
    {
        if (offset >= 1)
        {
            SetVerticalOffset(std::max(0, offset - page));
            NSVostrane::CApplication::ForceSetupIfRunning();
        }
    }
    else if (virtualKey == CKeySpec::kPageDown)
    {
        if (fListHeight > offset + page)
        {
            // Stops with the last row at the bottom of the view: height 1000, page 300 and offset
            // 500 give min(700, 800) = 700.
            SetVerticalOffset(std::min(fListHeight - page, offset + page));
            NSVostrane::CApplication::ForceSetupIfRunning();
        }
    }
    else if (virtualKey == CKeySpec::kArrowUp)
        StepItem(-1);
    else if (virtualKey == CKeySpec::kArrowDown)
        StepItem(+1);
}

void CListView::StepItem(int direction)
{
    const std::size_t index = IndexOf(GetCurrentItem());
    // Also covers the empty list: there is no current row, and IndexOf then returns 0, which
    // equals the row count.
    if (index >= fRows.size())
        return;
    if ((direction < 0 && index == 0) || (direction > 0 && index + 1 == fRows.size()))
        return;
    const std::size_t next = direction < 0 ? index - 1 : index + 1;
    // Modifiers still count here, so Shift with an arrow extends the selection; forceAdd keeps a
    // step from toggling a row out.
    HandleExtendedSelection(*fRows[next].fView, true);
    // The row's place in the list, not on screen: a row far from the part
    // shown lies held at the edge of window coordinates.
    const s32 top = static_cast<s32>(next) * kRowHeight;
    const s32 offset = GetRowOffset();
    const s32 shown = GetRect().GetHeight();
    // Scrolls only as far as needed to show the whole row. Row 20 spans 340 to 357; with offset 0
    // and 200 pixels shown, the offset becomes 357 - 200 = 157.
    if (top < offset)
        SetVerticalOffset(top);
    else if (top + kRowHeight > offset + shown)
        SetVerticalOffset(top + kRowHeight - shown);
    NSVostrane::CApplication::ForceSetupIfRunning();
}

void CListView::DoContextMenu(const NSVostrane::CLocalPoint& point)
{
    if (!IsPointInView(point.fX, point.fY))
        return;
    for (SRow& row : fRows)
        if (row.fView->IsPointInView(point.fX, point.fY))
        {
            row.fView->DoContextMenu(point);
            // Leaves at once, since the row's handler may have rebuilt fRows and the loop must not
            // go on over it.
            return;
        }
    BkgDoContextMenuAction(point);
}

NSVostrane::s32 CListView::GetRowOffset() const
{
    return static_cast<s32>(std::clamp<long>(GetVerticalOffset(), std::numeric_limits<s32>::min(),
                                             std::numeric_limits<s32>::max()));
}

NSVostrane::s32 CListView::GetMaxRowOffset() const
{
    return std::max<s32>(0, fListHeight - GetRect().GetHeight());
}

bool CListView::ScrollByWheel(NSVostrane::s16 delta)
{
    constexpr s32 kWheelNotch = 120;
    // At most 273 notches of 17 pixels: 32 bits hold every step, and the
    // result is held to the list before it is stored.
    const s32 old = GetRowOffset();
    // The division drops part notches: 240 gives 2 rows or 34 pixels, 119 gives none. A positive
    // delta lowers the offset, so 100 becomes 66.
    const s32 step = (static_cast<s32>(delta) / kWheelNotch) * kRowHeight;
    const s32 offset = std::clamp<s32>(old - step, 0, GetMaxRowOffset());
    // No set-up pass is requested here, unlike for the keys; the caller learns from the result
    // whether anything moved.
    if (offset == old)
        return false;
    SetVerticalOffset(offset);
    return true;
}

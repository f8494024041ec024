#pragma once

#include "Vostrane/Core/draw/CFontSpec.h"
#include "Vostrane/Core/views/CScrollView.h"
#include "gui/widgets/CABCIcon.h"
#include "gui/widgets/CResourceIcon.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class CABCLVItem;
class CLVItemView;

// A scrolling column of rows 17 pixels high, each an icon and a caption,
// with single or multiple selection (Shift extends from the anchor, Option
// toggles one row), keyboard navigation, double click and context menus. It
// knows nothing of what its rows stand for: a derived list fills it and says
// through five hooks which rows are only ever selected alone and what a
// click, a double click and a context menu do.
//
// Ownership: the list owns its items and their rows. The selection (in the
// order the rows were selected) and the anchor observe rows of the list
// only: Erase forgets both before the rows go, and a click on a row that is
// selected alone forgets the anchor. Every click, double click, context menu
// and navigation step ends with a set-up pass of the application, which may
// rebuild the list. Main thread only.
class CListView : public NSVostrane::CScrollView
{
public:
    static constexpr NSVostrane::s16 kRowHeight = 17;
    // "Geneva" 10, plain.
    static const NSVostrane::CFontSpec kListViewFont;

    CListView(NSVostrane::CGroupView* parent, bool multipleSelection);
    ~CListView() override;

    // ---- Content
    // Makes the item's row as a child of the list and appends the item; the
    // caller lays the rows out afterwards (PositionItems).
    void Insert(std::unique_ptr<CABCLVItem> item, CResourceIcon icon);
    void Insert(std::unique_ptr<CABCLVItem> item, CABCIcon icon);
    // Forgets the selection and the anchor, then deletes every row and item.
    void Erase();
    // Rows top to bottom from the list's top less the offset drawn (the
    // inner rectangle's top, unheld by 16 bits); the list height becomes
    // 17 x the number of rows.
    void PositionItems();
    // The same for the rows from that index on only (rows appended, or
    // rows after the first one that moved); the list height as above.
    void PositionItems(std::size_t first);
    NSVostrane::s32 GetListHeight() const { return fListHeight; }
    // The vertical offset held to 32 bits, and the largest one that still
    // fills the view (0 for a list shorter than the view).
    NSVostrane::s32 GetRowOffset() const;
    NSVostrane::s32 GetMaxRowOffset() const;
    // Scrolls by a wheel turn (a notch is 120 units and one row; a positive
    // delta scrolls up), held to 0..GetMaxRowOffset(); true when the offset
    // moved.
    bool ScrollByWheel(NSVostrane::s16 delta);
    std::size_t GetNumberOfItems() const { return fRows.size(); }
    // In display order; null past the end.
    CABCLVItem* GetItem(std::size_t index) const;
    // The item whose row it is, or null.
    CABCLVItem* FindItem(const CLVItemView* view) const;
    // Plain name order, case ignored; rows with equal captions keep their
    // order. Only the order changes: the caller lays the rows out again.
    void SortLess();

    // ---- Selection
    std::size_t GetNumberOfSelectedItems() const { return fSelection.size(); }
    const std::vector<CLVItemView*>& GetSelection() const { return fSelection; }
    bool IsItemSelected(const CLVItemView* view) const;
    void AddSelection(CLVItemView& view);
    // Always leaves the row drawn as not selected.
    void RemoveSelection(CLVItemView& view);
    void ClearSelection();
    // The row a Shift-click extends from; null when none.
    CABCLVItem* GetAnchor() const { return fAnchor; }
    // Where keyboard navigation starts: the only selected row; with several
    // selected, the anchor's row when there is an anchor; else the first
    // row; null for an empty list.
    CLVItemView* GetCurrentItem() const;

    // ---- Called by the rows and the window
    void ItemClicked(CLVItemView* view);
    void ItemSecondClicked(CLVItemView* view);
    void ItemDoContextMenu(CLVItemView* view, const NSVostrane::CLocalPoint& point);
    // Return and keypad Enter act as a double click on the current row;
    // Page Up and Down scroll by the list's height on screen; the arrows move
    // the selection one row. Key-down and repeat only.
    void HandleNavigationKey(const NSVostrane::CKeySpec* key);

    // ---- Operations of a view
    // A row under the point gets it; inside the list but under no row, the
    // background hook; outside the list nothing.
    void DoContextMenu(const NSVostrane::CLocalPoint& point) override;
    void PositionSubViews() override;

    // Whether the captions are file and folder names as the file system
    // gives them (drawn in any script), rather than Mac Roman text.
    bool CaptionsAreNames() const { return fCaptionsAreNames; }

protected:
    // The list's captions are names (see CaptionsAreNames).
    void TakeCaptionsAsNames() { fCaptionsAreNames = true; }

    // ---- The hooks of a derived list
    virtual bool IsSingleSelectionItem(const CABCLVItem&) const { return false; }
    virtual void ItemClickedAction(CABCLVItem*) {}
    virtual void ItemSecondClickedAction(CABCLVItem*) {}
    virtual void ItemDoContextMenuAction(CABCLVItem*, const NSVostrane::CLocalPoint&) {}
    virtual void BkgDoContextMenuAction(const NSVostrane::CLocalPoint&) {}

    // Reorders the rows by the order given; rows that compare equal keep
    // their order. The caller lays the rows out again.
    void StableSortItems(const std::function<bool(const CABCLVItem&, const CABCLVItem&)>& less);

private:
    struct SRow
    {
        std::unique_ptr<CABCLVItem> fItem;
        std::unique_ptr<CLVItemView> fView;
    };

    void InsertRow(std::unique_ptr<CABCLVItem> item, CABCIcon systemIcon,
                   CResourceIcon resourceIcon);
    // Selection by a click or a navigation step, by the modifier keys held
    // now (Option, Shift); forceAdd never toggles a selected row out.
    void HandleExtendedSelection(CLVItemView& view, bool forceAdd);
    bool HasSingleSelectionItemSelected() const;
    // The row's place in the list, or the row count when it is not in it.
    std::size_t IndexOf(const CLVItemView* view) const;
    void StepItem(int direction);

    std::vector<SRow> fRows;
    std::vector<CLVItemView*> fSelection;
    NSVostrane::s32 fListHeight = 0;
    bool fMultipleSelection;
    bool fCaptionsAreNames = false;
    CABCLVItem* fAnchor = nullptr;
};

#pragma once

#include "Vostrane/Core/controls/CScrollBarView.h"
#include "Vostrane/Core/support/CVector.h"
#include "Vostrane/Core/views/CGroupView.h"
#include "Vostrane/Core/views/CListBoxGridView.h"
#include "Vostrane/Core/views/CListBoxTitleView.h"

// A multi-column list: the rows of a string table under a row of column
// titles, with a vertical scroll bar, a list-box frame with a focus ring,
// single and extended row selection by mouse and keys, and scrolling by the
// bar, keys and the mouse wheel. What the user does is offered to the owner
// as a one-shot change request (set, setup pass, cleared); the owner reads
// it (GetRequestedSelection or GetRequestedChange) and applies it with the
// selection operations. After changing the table the owner calls
// MatrixChanged. The table is the owner's and outlives the list box. Rows
// and columns the owner passes are checked by the table (XBase). Main thread
// only.
namespace NSVostrane
{

class CDialogItemInfo;

class CListBoxView : public CGroupView
{
public:
    enum EChange
    {
        kClearSelection = 0,
        kSingleRow = 1,
        kAddRow = 2,
        kRemoveRow = 3,
        kRowRange = 4
    };

    class CChange
    {
    public:
        CChange() = default;
        CChange(EChange kind, s16 row, s16 anchor) : fKind(kind), fRow(row), fAnchor(anchor) {}
        EChange fKind = kClearSelection;
        s16 fRow = 0;
        s16 fAnchor = 0;
    };

    static constexpr s16 kFrameInset = 3;

    CListBoxView(CGroupView* parent, CStringMatrix* matrix);
    CListBoxView(CGroupView* parent, const CDialogItemInfo* item, CStringMatrix* matrix);
    ~CListBoxView() override;

    void MatrixChanged() { fGrid.MatrixChanged(); }
    // The column's width; the columns to its right keep theirs and move.
    void SetColumnWidth(s16 col, s16 width);
    void EnableDoubleClickAsEnter(bool enable) { fDoubleClickAsEnter = enable; }
    bool IsSelected(s16 row) const { return fMatrix->IsSelected(row); }
    void ClearSelection();
    // Row -1 clears the selection.
    void SelectRow(s16 row);
    void AddSelectedRow(s16 row);
    void DeselectRow(s16 row);
    void SelectRange(s16 row, s16 anchor);
    // Applies a change by its kind.
    void SetChange(const CChange* change);

    bool GetRequestedChange(CChange* out);
    // The row of a pending request (-1 for kClearSelection).
    bool GetRequestedSelection(s16* row);
    void RequestChange(const CChange* change);
    void RequestRowClick(s16 row);
    void RequestRowToggleClick(s16 row);
    void RequestRowRangeClick(s16 row);
    void RequestNext();
    void RequestNextAdd();
    void RequestPrevious();
    void RequestPreviousAdd();

    CListBoxGridView& GetGrid() { return fGrid; }
    CListBoxTitleView& GetTitleRow() { return fTitleRow; }
    CScrollBarView& GetScrollBar() { return fScrollBar; }
    const CVector<s16>& GetColumnRights() const { return fColumnRights; }

    void Click(const CClickSpec& spec) override;
    void HandleKeyDownUp(const CKeySpec* key) override;
    void UpdateGraphics() override;
    void DoMouseWheel(u16 modifiers, s16 delta, const CLocalPoint& point) override;
    void CustomInvalidate(const CLocalRect* oldRect, const CLocalRect* newRect) override;
    void SetupState() override;
    void PositionSubViews() override;
    void DrawExceptSubViews() override;

private:
    void Build();
    void MakeDefaultColumns();
    void InvalidateRing(const CLocalRect& rect);
    s16 LastRow() const { return static_cast<s16>(fMatrix->GetHeight() - 1); }
    bool IsRow(s16 row) const { return row >= 0 && row < fMatrix->GetHeight(); }

    CStringMatrix* fMatrix;
    CVector<s16> fColumnRights;
    CListBoxGridView fGrid;
    CListBoxTitleView fTitleRow;
    CScrollBarView fScrollBar;
    bool fDrawnActive = false;
    bool fDrawnFocus = false;
    bool fRequestPending = false;
    CChange fRequestedChange;
    s16 fAnchorRow = -1;
    s16 fCurrentRow = -1;
    bool fDoubleClickAsEnter = true;
};

} // namespace NSVostrane

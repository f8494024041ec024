#pragma once

#include "Vostrane/Core/views/CView.h"

#include <memory>
#include <string>
#include <vector>

// The list of a file dialog: one row per item of the folder shown, drawn by
// the view itself, with a vertical scroll bar beside it (a sibling view in
// the same group, owned by the list). One row at most is selected.
//
// The list never calls its dialog: a click that changes the selection and a
// double-click on a selectable row each offer a one-shot request and run the
// setup cycle, in which the dialog reads them (see CControlView).
// Names are kept and shown as the file system has them (CNameText), in any
// script. Main thread only.
namespace NSVostrane
{

class CFileListScrollBar;

class CFileListView : public CView
{
public:
    struct SEntry
    {
        // The name as the file system has it.
        std::string fName;
        bool fIsFolder = false;
        // A row that cannot be selected is shown grey (files of a save or of
        // a folder choice).
        bool fSelectable = true;
    };

    static constexpr s16 kRowHeight = 18;
    static constexpr int kNoSelection = -1;

    explicit CFileListView(CGroupView* parent);
    ~CFileListView() override;

    // Shows these rows from the first, nothing selected.
    void SetEntries(std::vector<SEntry> entries);
    const std::vector<SEntry>& GetEntries() const { return fEntries; }
    // The selected row, or kNoSelection.
    int GetSelection() const { return fSelection; }
    const SEntry* GetSelectedEntry() const;
    // Selects a selectable row (another index clears the selection) and
    // scrolls it into view. Offers no request.
    void Select(int index);
    // Moves the selection by delta selectable rows (from the first or last
    // row when there is none) and offers the selection request.
    void MoveSelection(int delta);

    // The first row shown; ScrollTo pins it to the rows there are.
    int GetTopRow() const { return fTopRow; }
    void ScrollTo(int topRow);
    int CountVisibleRows() const;
    // Where the row is drawn now (it may lie outside the view).
    CLocalRect GetRowRect(int index) const;
    // The row at the window-local point, or kNoSelection.
    int RowAt(s16 x, s16 y) const;
    CFileListScrollBar* GetScrollBar() const { return fScrollBar.get(); }

    // One-shot requests.
    bool IsSelectionChangeRequested();
    bool IsActivationRequested();

    void Click(const CClickSpec& spec) override;
    void Draw() override;
    void DoMouseWheel(u16 modifiers, s16 delta, const CLocalPoint& point) override;
    void PositionChanged(const CLocalRect* oldRect, const CLocalRect* newRect) override;

private:
    void UpdateScrollBar();
    // Offers the request and runs the setup cycle.
    void Offer(bool* flag);

    std::vector<SEntry> fEntries;
    std::unique_ptr<CFileListScrollBar> fScrollBar;
    int fSelection = kNoSelection;
    int fTopRow = 0;
    bool fSelectionChangeRequest = false;
    bool fActivationRequest = false;
};

} // namespace NSVostrane

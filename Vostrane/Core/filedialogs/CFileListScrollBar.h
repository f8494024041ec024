#pragma once

#include "Vostrane/Core/controls/CNativeControlView.h"

// The vertical scroll bar of a file dialog's list (a live platform scroll
// bar): its value is the list's first shown row. While the user holds an
// arrow or a page area, or drags the thumb, it scrolls its list at once.
// The list owns the bar and outlives it. Main thread only.
namespace NSVostrane
{

class CFileListView;

class CFileListScrollBar : public CNativeControlView
{
public:
    // A sibling of the list in the same group.
    CFileListScrollBar(CGroupView* parent, CFileListView* list);

    // The range 0 to maximum (no range: no thumb), the value and the rows
    // shown at once (the thumb's proportion).
    void SetRange(s32 maximum, s32 value, s32 rowsShown);

    void MacActionCallback(s16 part) override;
    void PositionChanged(const CLocalRect* oldRect, const CLocalRect* newRect) override;

private:
    CFileListView* fList;
};

} // namespace NSVostrane

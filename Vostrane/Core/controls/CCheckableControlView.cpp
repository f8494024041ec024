/*
 * Builds a two-state platform control and keeps it in step with the stored flag. Check changes the
 * flag alone; UpdateGraphics carries it to the control, and a click goes to RequestChange without
 * touching either.
 */
#include "Vostrane/Core/controls/CCheckableControlView.h"

#include "Vostrane/Core/dialogs/CDialogItemInfo.h"

namespace NSVostrane
{

CCheckableControlView::CCheckableControlView(CGroupView* parent, s16 procID, const char* title)
    : CNativeControlView(parent)
{
    *GetRectPtr() = CLocalRect(-100, -16, 0, 0);
    Build(procID, title);
}

CCheckableControlView::CCheckableControlView(CGroupView* parent, s16 procID, long textID)
    : CNativeControlView(parent)
{
    *GetRectPtr() = CLocalRect(-100, -16, 0, 0);
    char title[kMaxIdTitleLength + 1];
    // The buffer has one character more than the longest title, for the terminator.
    GetIdTitle(textID, title);
    Build(procID, title);
}

CCheckableControlView::CCheckableControlView(CGroupView* parent, s16 procID,
                                             const CDialogItemInfo* item)
    : CNativeControlView(parent, item)
{
    Build(procID, item->fString);
}

void CCheckableControlView::Build(s16 procID, const char* title)
{
    SetTransparentMode(kViewRectAllOpaque);
    CreateNative(procID, title, GetRect(), 0, 0, 1);
}

void CCheckableControlView::UpdateGraphics()
{
    // Matches the range 0 to 1 given to the control in Build.
    MacUpdateGraphics(fCheckedFlag ? 1 : 0);
}

void CCheckableControlView::PositionChanged(const CLocalRect*, const CLocalRect* newRect)
{
    PositionNative(*newRect);
}

void CCheckableControlView::AddToEndOfTabOrder()
{
    SetCanHaveFocus(true);
    CNativeControlView::AddToEndOfTabOrder();
}

void CCheckableControlView::MacControlClicked(s16 part)
{
    // Part 0 means the mouse was released outside the control, so nothing is requested.
    if (part != 0)
        RequestChange();
}

} // namespace NSVostrane

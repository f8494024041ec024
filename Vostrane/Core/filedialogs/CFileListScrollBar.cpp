/*
 * Keeps a native scroll bar and its list in step in both directions. The list pushes its range and
 * top row in through SetRange, and a user's action comes back through MacActionCallback, which
 * hands the wanted row to the list's ScrollTo. That leads to SetRange again, so the bar ends up
 * showing the row as the list has clamped it.
 */
#include "Vostrane/Core/filedialogs/CFileListScrollBar.h"

#include "Vostrane/Core/controls/CMacControlState.h"
#include "Vostrane/Core/filedialogs/CFileListView.h"
#include "platform/controls/CControl.h"

#include <algorithm>

namespace NSVostrane
{

CFileListScrollBar::CFileListScrollBar(CGroupView* parent, CFileListView* list)
    : CNativeControlView(parent), fList(list)
{
    *GetRectPtr() = CLocalRect(-100, -16, -85, 0);
    CreateNative(NSPlatform::kLiveScrollBarProc, "", GetRect(), 0, 0, 0);
}

void CFileListScrollBar::SetRange(s32 maximum, s32 value, s32 rowsShown)
{
    TNativeControl control = GetNativeControl();
    if (control == nullptr)
        return;
    // Raised to 0 first, as std::clamp below needs an upper bound that is not under its lower one.
    maximum = std::max<s32>(maximum, 0);
    value = std::clamp<s32>(value, 0, maximum);
    if (control->Maximum() == maximum && control->Value() == value &&
        control->ViewSize() == rowsShown)
        return;
    CMacControlState state(this);
    control->SetMaximum(maximum);
    control->SetViewSize(rowsShown);
    control->SetValue(value);
}

void CFileListScrollBar::MacActionCallback(s16 part)
{
    TNativeControl control = GetNativeControl();
    if (control == nullptr)
        return;
    // One row less than fits, so a row stays in view across a page: with 10 rows shown, top row 20
    // goes to 29.
    const s32 page = std::max<s32>(1, fList->CountVisibleRows() - 1);
    s32 top = control->Value();
    switch (part)
    {
    case NSPlatform::kControlUpButtonPart:
        --top;
        break;
    case NSPlatform::kControlDownButtonPart:
        ++top;
        break;
    case NSPlatform::kControlPageUpPart:
        top -= page;
        break;
    case NSPlatform::kControlPageDownPart:
        top += page;
        break;
    default:
        // The thumb of a live bar has set the value already.
        break;
    }
    fList->ScrollTo(top);
}

void CFileListScrollBar::PositionChanged(const CLocalRect*, const CLocalRect* newRect)
{
    PositionNative(*newRect);
}

} // namespace NSVostrane

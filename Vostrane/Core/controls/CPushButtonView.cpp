/*
 * Wraps the platform's push button and turns a press into a request that lasts no longer than one
 * ForceSetup call. MacControlClicked and Push both end in RequestChange, and the owner picks the
 * request up through IsActionRequested while that call runs. The title is kept in the platform
 * control alone.
 */
#include "Vostrane/Core/controls/CPushButtonView.h"

#include "Vostrane/Core/controls/CMacControlState.h"
#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/support/CStringHelpers.h"

#include <cstring>

namespace NSVostrane
{
namespace
{
CLocalRect Inset(CLocalRect r, s16 n)
{
    r.Shrink(n);
    return r;
}
} // namespace

CPushButtonView::CPushButtonView(CGroupView* parent, const char* title) : CNativeControlView(parent)
{
    *GetRectPtr() = CLocalRect(-100, -26, 0, 0);
    Build(title);
}

CPushButtonView::CPushButtonView(CGroupView* parent, long textID) : CNativeControlView(parent)
{
    *GetRectPtr() = CLocalRect(-100, -26, 0, 0);
    char title[kMaxIdTitleLength + 1];
    GetIdTitle(textID, title);
    Build(title);
}

CPushButtonView::CPushButtonView(CGroupView* parent, const CDialogItemInfo* item)
    : CNativeControlView(parent, item)
{
    // Build shrinks by the same inset, so the control lands on the item's own rectangle.
    GetRectPtr()->Grow(kFrameInset);
    Build(item->fString);
}

void CPushButtonView::Build(const char* title)
{
    SetTransparentMode(kViewRectRectOpaque);
    CreateNative(kPushButtonProc, title, Inset(GetRect(), kFrameInset), 0, 0, 1);
}

void CPushButtonView::SetDefault(bool flag)
{
    fDefaultFlag = flag;
    const u8 data = flag ? 1 : 0;
    CMacControlState state(this);
    MacSetData(GetNativeControl(), &data, 1, kControlDataDefault);
}

void CPushButtonView::Push(bool flag)
{
    if (flag && IsEnabled())
        RequestChange();
}

void CPushButtonView::RequestChange()
{
    fActionRequestFlag = true;
    // Drops a request nobody read, also when ForceSetup throws, so it can't surface in a later
    // setup cycle.
    const CScopeExit clearRequest([this] { fActionRequestFlag = false; });
    ForceSetup();
}

bool CPushButtonView::IsActionRequested()
{
    const bool requested = fActionRequestFlag;
    // Cleared on reading, so a second call in the same cycle answers false.
    fActionRequestFlag = false;
    return requested;
}

void CPushButtonView::SetTitle(const char* title)
{
    char wanted[kMaxTitleLength + 1];
    // Cut before comparing: a 300-character title would otherwise differ from the stored 255
    // characters and be set again on each call.
    CopyChars(wanted, title != nullptr ? title : "", kMaxTitleLength);
    char current[kMaxTitleLength + 1];
    MacGetControlTitle(current);
    if (std::strcmp(wanted, current) != 0)
        MacSetControlTitle(wanted);
}

void CPushButtonView::SetTitle(long textID)
{
    char title[kMaxIdTitleLength + 1];
    GetIdTitle(textID, title);
    SetTitle(title);
}

void CPushButtonView::GetTitle(char* title) const
{
    MacGetControlTitle(title);
}

void CPushButtonView::AddToEndOfTabOrder()
{
    SetCanHaveFocus(true);
    CNativeControlView::AddToEndOfTabOrder();
}

void CPushButtonView::UpdateGraphics()
{
    MacUpdateGraphics(0);
}

void CPushButtonView::PositionChanged(const CLocalRect*, const CLocalRect* newRect)
{
    PositionNative(Inset(*newRect, kFrameInset));
}

CLocalRect CPushButtonView::GetUsedRectangle()
{
    // One pixel inside the control, which is inset by 3: a view of 100 by 26 has a used area of 92
    // by 18.
    return Inset(GetRect(), 4);
}

void CPushButtonView::MacControlClicked(s16 part)
{
    if (part != 0)
        RequestChange();
}

} // namespace NSVostrane

/*
 * Shows a position or an endless animation in a platform progress bar that lies one pixel inside
 * the view. Both constructors set the view's rectangle before Build, which derives the control's
 * bounds from it; fPos then waits for UpdateGraphics to write it.
 */
#include "Vostrane/Core/controls/CProgressBarView.h"

#include "Vostrane/Core/controls/CMacControlState.h"
#include "Vostrane/Core/dialogs/CDialogItemInfo.h"

namespace NSVostrane
{
namespace
{
CLocalRect ControlRect(CLocalRect r)
{
    r.Shrink(CProgressBarView::kMacProgressBarBorder);
    return r;
}
} // namespace

CProgressBarView::CProgressBarView(CGroupView* parent) : CNativeControlView(parent)
{
    *GetRectPtr() = CLocalRect(-100, -16, 0, 0);
    Build();
}

CProgressBarView::CProgressBarView(CGroupView* parent, const CDialogItemInfo* item)
    : CNativeControlView(parent, item)
{
    // Grown by 2 here and shrunk by 1 in ControlRect, the control ends 1 pixel outside the item's
    // rectangle.
    GetRectPtr()->Grow(2);
    Build();
}

void CProgressBarView::Build()
{
    SetTransparentMode(kViewRectRectOpaque);
    CreateNative(kProgressBarProc, "", ControlRect(GetRect()), 0, 0, 1000);
}

void CProgressBarView::UpdateGraphics()
{
    const u8 indeterminate = fPos == kIndeterminate ? 1 : 0;
    {
        // Switching the mode may draw, so the call needs this scope.
        CMacControlState state(this);
        MacSetData(GetNativeControl(), &indeterminate, 1, kControlDataIndeterminate);
    }
    MacUpdateGraphics(static_cast<s16>(fPos));
}

void CProgressBarView::PositionChanged(const CLocalRect*, const CLocalRect* newRect)
{
    PositionNative(ControlRect(*newRect));
}

CLocalRect CProgressBarView::GetUsedRectangle()
{
    return ControlRect(GetRect());
}

} // namespace NSVostrane

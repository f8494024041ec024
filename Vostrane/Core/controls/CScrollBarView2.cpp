/*
 * Builds each scroll command as a changed copy of the shown state and offers that copy to the
 * owner, while UpdateGraphics carries the shown state into the platform control. A request leaves
 * fShownState alone: the owner takes the proposed state with GetRequestedChange during the setup
 * pass that RequestChange forces, and the bar follows once a state comes back through SetDimState.
 * Steps therefore start from the last state the owner set, not from the control's own value.
 */
#include "Vostrane/Core/controls/CScrollBarView2.h"

#include "Vostrane/Core/controls/CMacControlState.h"
#include "platform/controls/CControl.h"

#include <algorithm>
#include <limits>

namespace NSVostrane
{

CScrollBarView2::CScrollBarView2(CGroupView* parent, EDirection direction)
    : CABCScrollBarView(parent, direction, kNoRequestValue)
{
}

CScrollBarView2::CScrollBarView2(CGroupView* parent, const CDialogItemInfo* item,
                                 EDirection direction)
    : CABCScrollBarView(parent, item, direction, kNoRequestValue)
{
}

// ---- Requests

void CScrollBarView2::RequestChange(const CDimensionState& state)
{
    fRequestedState = state;
    fRequestPending = true;
    // The request stands only while this setup pass runs; one the owner does not take is dropped
    // right after, so it cannot turn up in a later, unrelated pass.
    ForceSetup();
    fRequestPending = false;
}

void CScrollBarView2::RequestPosition(s32 value)
{
    CDimensionState state = fShownState;
    state.SetVisibleStartKeepRange(value);
    RequestChange(state);
}

void CScrollBarView2::RequestTop()
{
    CDimensionState state = fShownState;
    state.SetVisibleStart(0);
    RequestChange(state);
}

void CScrollBarView2::RequestLineUp()
{
    CDimensionState state = fShownState;
    state.StepUp();
    RequestChange(state);
}

void CScrollBarView2::RequestLineDown()
{
    CDimensionState state = fShownState;
    state.StepDown();
    RequestChange(state);
}

void CScrollBarView2::RequestPageUp()
{
    CDimensionState state = fShownState;
    state.PageUp();
    RequestChange(state);
}

void CScrollBarView2::RequestPageDown()
{
    CDimensionState state = fShownState;
    state.PageDown();
    RequestChange(state);
}

bool CScrollBarView2::GetRequestedChange(CDimensionState& out)
{
    if (!fRequestPending)
        return false;
    fRequestPending = false;
    out = fRequestedState;
    return true;
}

// ---- Drawing and the update pass

bool CScrollBarView2::IsBigEnough() const
{
    const CLocalRect r = GetRect();
    return GetDirection() == kHorizontal ? r.GetWidth() >= GetSystemMinScrollBarWidth()
                                         : r.GetHeight() >= GetSystemMinScrollBarHeight();
}

void CScrollBarView2::UpdateGraphics()
{
    NSPlatform::CControl* control = GetNativeControl();
    if (control == nullptr)
        return;
    const s32 value = fShownState.GetVisibleStart();
    const s32 minimum = fShownState.GetStart();
    const s32 viewSize = fShownState.GetVisibleRange();
    // With an end of 100 and a visible range of 30 the maximum is 70. The subtraction runs in 64
    // bits because it could overflow near the s32 limits, and the clamp brings the result back
    // into range.
    const s32 maximum = static_cast<s32>(std::clamp<s64>(s64(fShownState.GetEnd()) - viewSize,
                                                         std::numeric_limits<s32>::min(),
                                                         std::numeric_limits<s32>::max()));
    // Whether the control drew itself, as it does at once on these changes.
    bool drawn = false;
    // Blocking holds back only the values; the enabled state below is still brought up to date.
    if (!IsUpdateGraphicsBlocked())
    {
        const bool alike = control->Minimum() == minimum && control->Maximum() == maximum &&
                           control->ViewSize() == viewSize && control->Value() == value;
        // An end of 10 less a range of 30 gives a maximum of -20. Once the control holds that same
        // negative maximum, a difference in value, minimum or view size alone causes no rewrite.
        const bool emptyAlike = control->Maximum() < 0 && control->Maximum() == maximum;
        if (!alike && !emptyAlike)
        {
            CMacControlState state(this);
            control->SetValues(minimum, maximum, viewSize, value);
            drawn = true;
        }
    }
    const bool enabled = IsEnabled();
    if (enabled != control->IsActive())
    {
        CMacControlState state(this);
        MacSetActive(control, enabled);
        drawn = true;
    }
    fDrawnEnabledFlag = enabled;
    // The control draws a whole bar; one too short for its parts shows its
    // outline (Draw), which the drawing pass puts back.
    if (drawn && !IsBigEnough())
        Invalidate(false);
}

} // namespace NSVostrane

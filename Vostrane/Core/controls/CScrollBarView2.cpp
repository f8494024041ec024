#include "Vostrane/Core/controls/CScrollBarView2.h"

#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/controls/CMacControlState.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "platform/controls/CControl.h"

#include <algorithm>
#include <limits>

namespace NSVostrane
{

CScrollBarView2::CScrollBarView2(CGroupView* parent, EDirection direction)
    : CNativeControlView(parent), fDirection(direction)
{
    *GetRectPtr() =
        direction == kVertical ? CLocalRect(-15, -100, 0, 0) : CLocalRect(-100, -15, 0, 0);
    Build();
}

CScrollBarView2::CScrollBarView2(CGroupView* parent, const CDialogItemInfo* item,
                                 EDirection direction)
    : CNativeControlView(parent, item), fDirection(direction)
{
    Build();
}

void CScrollBarView2::Build()
{
    CreateNative(kScrollBarProc, "", GetRect(), 0, 0, kNoRequestValue);
}

// ---- Requests

void CScrollBarView2::RequestChange(const CDimensionState& state)
{
    fRequestedState = state;
    fRequestPending = true;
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

void CScrollBarView2::RequestFromKeySpec(const CKeySpec* key)
{
    if (key->fState == CKeySpec::kUp)
        return;
    if (key->fVirtualKey == CKeySpec::kPageUp)
        RequestPageUp();
    else if (key->fVirtualKey == CKeySpec::kPageDown)
        RequestPageDown();
    else if (key->fVirtualKey == CKeySpec::kHome)
        RequestTop();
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
    return fDirection == kHorizontal ? r.GetWidth() >= GetSystemMinScrollBarWidth()
                                     : r.GetHeight() >= GetSystemMinScrollBarHeight();
}

void CScrollBarView2::Draw()
{
    if (IsBigEnough())
        CNativeControlView::Draw();
    else
        DrawOutline();
}

void CScrollBarView2::DrawOutline() const
{
    CCanvas canvas(GetCanvasSpec());
    CLocalRect r = GetRect();
    canvas.DrawFrame(&r, CRGBColor::kBlack);
    r.Shrink(1);
    EraseRect(&r);
}

void CScrollBarView2::UpdateGraphics()
{
    NSPlatform::CControl* control = GetNativeControl();
    if (control == nullptr)
        return;
    const s32 value = fShownState.GetVisibleStart();
    const s32 minimum = fShownState.GetStart();
    const s32 viewSize = fShownState.GetVisibleRange();
    const s32 maximum = static_cast<s32>(std::clamp<s64>(s64(fShownState.GetEnd()) - viewSize,
                                                         std::numeric_limits<s32>::min(),
                                                         std::numeric_limits<s32>::max()));
    if (!IsUpdateGraphicsBlocked())
    {
        const bool alike = control->Minimum() == minimum && control->Maximum() == maximum &&
                           control->ViewSize() == viewSize && control->Value() == value;
        const bool emptyAlike = control->Maximum() < 0 && control->Maximum() == maximum;
        if (!alike && !emptyAlike)
        {
            CMacControlState state(this);
            if (control->Minimum() != minimum)
                control->SetMinimum(minimum);
            if (control->Maximum() != maximum)
                control->SetMaximum(maximum);
            if (control->ViewSize() != viewSize)
                control->SetViewSize(viewSize);
            if (control->Value() != value)
                control->SetValue(value);
        }
    }
    const bool enabled = IsEnabled();
    if (enabled != control->IsActive())
    {
        CMacControlState state(this);
        MacSetActive(control, enabled);
    }
    fDrawnEnabledFlag = enabled;
}

void CScrollBarView2::PositionChanged(const CLocalRect*, const CLocalRect* newRect)
{
    PositionNative(*newRect);
}

void CScrollBarView2::MacActionCallback(s16 part)
{
    switch (part)
    {
    case NSPlatform::kControlUpButtonPart:
    case NSPlatform::kControlDownButtonPart:
    case NSPlatform::kControlPageUpPart:
    case NSPlatform::kControlPageDownPart:
        // The setup pass may move the thumb while the mouse is held.
        EndBlockingUpdateGraphics();
        if (part == NSPlatform::kControlUpButtonPart)
            RequestLineUp();
        else if (part == NSPlatform::kControlDownButtonPart)
            RequestLineDown();
        else if (part == NSPlatform::kControlPageUpPart)
            RequestPageUp();
        else
            RequestPageDown();
        StartBlockingUpdateGraphics();
        break;
    case NSPlatform::kControlIndicatorPart:
        // The whole 32-bit value: the bar shows 32-bit states.
        if (GetNativeControl() != nullptr)
            RequestPosition(GetNativeControl()->Value());
        break;
    default:
        break;
    }
}

} // namespace NSVostrane

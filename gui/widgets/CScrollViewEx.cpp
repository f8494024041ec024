/*
 * Shifts a group of child views by two pairs of offsets, requested and shown. The wheel, the edge
 * scrolling and the container's bars change the requested pair; UpdateGraphics later copies it to
 * the shown pair, lays out the children and moves the pixels. GetInnerRect turns the shown offsets
 * into the children's origin, and GetContextRect measures the content from there, so the limits
 * follow the present layout. PositionChanged adjusts both pairs when the view itself moves. Idle
 * drives the edge scrolling while it is enabled.
 */
#include "gui/widgets/CScrollViewEx.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CTimer.h"
#include "Vostrane/Core/draw/CClipRect.h"
#include "Vostrane/Core/draw/CRegion.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/widgets/CScrollViewContainer.h"
#include "portable/Panel/CPanel.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

using namespace NSVostrane;

namespace
{
// Holds at the end of the range where a plain cast would wrap: 40000 becomes 32767, not -25536.
s16 HoldToPixels(s64 value)
{
    return static_cast<s16>(
        std::clamp<s64>(value, std::numeric_limits<s16>::min(), std::numeric_limits<s16>::max()));
}

s32 Hold(s64 value)
{
    return static_cast<s32>(
        std::clamp<s64>(value, std::numeric_limits<s32>::min(), std::numeric_limits<s32>::max()));
}
// Exact spans, which 16-bit edges may exceed.
int Width(CLocalRect const& r)
{
    return int(r.fRight) - r.fLeft;
}

int Height(CLocalRect const& r)
{
    return int(r.fBottom) - r.fTop;
}
} // namespace

CScrollViewEx::CScrollViewEx(CGroupView* parent) : CGroupView(parent) {}

CLocalRect CScrollViewEx::GetInnerRect() const
{
    CLocalRect r = GetOuterRect();
    // Only the left and top edges move. A view from 10 to 210 shown at offset 50 has an inner
    // rectangle from -40 to 210.
    r.fLeft = HoldToPixels(s64(r.fLeft) - fShownX);
    r.fTop = HoldToPixels(s64(r.fTop) - fShownY);
    return r;
}

CLocalRect CScrollViewEx::GetContextRect() const
{
    const CLocalRect inner = GetInnerRect();
    CLocalRect content(inner.fLeft, inner.fTop, inner.fLeft, inner.fTop);
    for (std::size_t i = 0; i < CountSubViews(); ++i)
        content.Add(GetSubView(i)->GetRect());
    // The extras are added to the far edges only, so they lengthen the way right and down. Without
    // children they are the whole extent.
    content.fRight = HoldToPixels(s64(content.fRight) + fExtraWidth);
    content.fBottom = HoldToPixels(s64(content.fBottom) + fExtraHeight);
    return content;
}

s32 CScrollViewEx::MaxX() const
{
    // Content 500 wide in a view of 200 can scroll by 300; content narrower than the view gives 0.
    return std::max<s32>(Width(GetContextRect()) - Width(GetOuterRect()), 0);
}

s32 CScrollViewEx::MaxY() const
{
    return std::max<s32>(Height(GetContextRect()) - Height(GetOuterRect()), 0);
}

void CScrollViewEx::SetupWhenMoved()
{
    if (fRequestedX == fShownX && fRequestedY == fShownY)
        return;
    CApplication::ForceSetupIfRunning();
}

void CScrollViewEx::EnableAutoScroll(s16 extraWidth, s16 extraHeight)
{
    // Forgetting the band makes a new drag wait the full delay, even if the mouse is already near
    // an edge.
    fZone = EZone::kNone;
    fAutoScroll = true;
    fExtraWidth = extraWidth;
    fExtraHeight = extraHeight;
}

void CScrollViewEx::DisableAutoScroll()
{
    fExtraWidth = 0;
    fExtraHeight = 0;
    fAutoScroll = false;
}

void CScrollViewEx::RestoreAutoScroll()
{
    // The extras count in this rectangle, so DisableAutoScroll has to come first for the offsets
    // to be pulled back to the real content.
    const CLocalRect content = GetContextRect();
    const CLocalRect view = GetOuterRect();
    LimitScrollViewToContext(&content, &view);
    CApplication::ForceSetupIfRunning();
}

void CScrollViewEx::AutoScrollLeft(unsigned char n)
{
    // With a limit of 300, a request of 298 raised by 5 stops at 300.
    fRequestedX = std::clamp<s32>(Hold(s64(fRequestedX) + n), 0, MaxX());
    SetupWhenMoved();
}

void CScrollViewEx::AutoScrollUp(unsigned char n)
{
    fRequestedY = std::clamp<s32>(Hold(s64(fRequestedY) + n), 0, MaxY());
    SetupWhenMoved();
}

void CScrollViewEx::AutoScrollRight(unsigned char n)
{
    fRequestedX = std::max<s32>(Hold(s64(fRequestedX) - n), 0);
    SetupWhenMoved();
}

void CScrollViewEx::AutoScrollDown(unsigned char n)
{
    fRequestedY = std::max<s32>(Hold(s64(fRequestedY) - n), 0);
    SetupWhenMoved();
}

void CScrollViewEx::LimitScrollViewToContext(CLocalRect const* content, CLocalRect const* view)
{
    // Takes the empty space below the content off the offset: a view bottom of 300 over a content
    // bottom of 260 lowers a request of 100 to 60. The floor of 0 comes last, for content smaller
    // than the view.
    if (view->fBottom > content->fBottom)
        fRequestedY = Hold(s64(fRequestedY) - (view->fBottom - content->fBottom));
    if (view->fRight > content->fRight)
        fRequestedX = Hold(s64(fRequestedX) - (view->fRight - content->fRight));
    fRequestedX = std::max<s32>(fRequestedX, 0);
    fRequestedY = std::max<s32>(fRequestedY, 0);
}

CDimensionState CScrollViewEx::GetHorizontalDimensionState() const
{
    CDimensionState state(0, Width(GetContextRect()));
    // Content 500 wide, a view of 200 and a request of 50 give the range 0 to 500 with 50 to 250
    // visible.
    state.SetVisibleRange(fRequestedX, Hold(s64(fRequestedX) + Width(GetOuterRect())));
    return state;
}

CDimensionState CScrollViewEx::GetVerticalDimensionState() const
{
    CDimensionState state(0, Height(GetContextRect()));
    state.SetVisibleRange(fRequestedY, Hold(s64(fRequestedY) + Height(GetOuterRect())));
    return state;
}

void CScrollViewEx::RePositionContainer()
{
    // The cast gives null when there is no parent or it is of another type, and then nothing is
    // laid out.
    if (auto* container = dynamic_cast<CScrollViewContainer*>(GetSuperView()))
        container->PositionSubViews();
}

void CScrollViewEx::DoMouseWheel(u16, s16 delta, CLocalPoint const&)
{
    // The division rounds towards zero and the rest is not carried over: 119 gives 0 notches and
    // -250 gives -2.
    const int lines = delta / kWheelNotch;
    if (lines == 0)
        return;
    const s32 step = lines * CPanel::kHeightQuant;
    if (step > 0)
        fRequestedY = std::max<s32>(fRequestedY - step, 0);
    else
        fRequestedY = std::min<s32>(Hold(s64(fRequestedY) - step), MaxY());
    SetupWhenMoved();
}

void CScrollViewEx::Draw()
{
    CABCWindow* window = GetMotherWindow();
    if (window == nullptr)
        return;
    CABCWindow::CClipRect clip(window, GetOuterRect());
    CGroupView::Draw();
}

void CScrollViewEx::UpdateGraphics()
{
    CABCWindow* window = GetMotherWindow();
    if (window == nullptr)
        return;
    // Optional so that the clip can be ended before the whole view is invalidated below.
    std::optional<CABCWindow::CClipRect> clip(std::in_place, window, GetOuterRect());
    CGroupView::UpdateGraphics();
    if (fRequestedX == fShownX && fRequestedY == fShownY)
        return;
    // Has to run before the shown offsets change, so that what it paints still matches the old
    // layout, whose pixels are then scrolled.
    window->ForcePaint();
    const s64 dx = s64(fRequestedX) - fShownX;
    const s64 dy = s64(fRequestedY) - fShownY;
    fShownX = fRequestedX;
    fShownY = fRequestedY;
    PreScroll();
    window->PositionSubViews();
    PositionSubViews();
    // Comes after the layout and before the invalidation below, which it would otherwise cancel.
    Validate();
    const CLocalRect outer = GetOuterRect();
    // A window scroll moves at most the view's own size; anything further
    // exposes the whole view, and 16-bit pixel distances cannot say more.
    if (std::abs(dx) >= Width(outer) || std::abs(dy) >= Height(outer))
    {
        clip.reset();
        Invalidate(true);
    }
    else
    {
        // Pixels move against the offset: raising it by 30 scrolls them by -30.
        window->ScrollRect(outer, static_cast<s16>(-dx), static_cast<s16>(-dy));
    }
    PostScroll();
}

void CScrollViewEx::PositionChanged(CLocalRect const* oldRect, CLocalRect const* newRect)
{
    if (oldRect == nullptr || newRect == nullptr)
    {
        CGroupView::PositionChanged(oldRect, newRect);
        return;
    }
    const bool cornerStays = newRect->fLeft == oldRect->fLeft && newRect->fTop == oldRect->fTop;
    // A view that had no pixels (placed for the first time, or an area the
    // splitter had closed) moves no shown content along with its corner.
    // Whatever its corner did, all of it that is new must be drawn: the
    // canvases invalidate nothing of their own when they move.
    if (oldRect->IsEmpty() && !cornerStays)
    {
        Invalidate(newRect, false);
        CGroupView::PositionChanged(oldRect, newRect);
        return;
    }
    if (newRect->fLeft != oldRect->fLeft)
    {
        // Adding the corner's travel keeps the children's origin in place: a corner going from 100
        // to 130 turns a shown offset of 40 into 70, and both 100 - 40 and 130 - 70 are 60. A
        // request still pending in this direction is dropped.
        fShownX = Hold(s64(fShownX) + newRect->fLeft - oldRect->fLeft);
        fRequestedX = fShownX;
    }
    if (newRect->fTop != oldRect->fTop)
    {
        fShownY = Hold(s64(fShownY) + newRect->fTop - oldRect->fTop);
        fRequestedY = fShownY;
    }
    CLocalRect content = GetContextRect();
    if (cornerStays)
    {
        LimitScrollViewToContext(&content, newRect);
    }
    else
    {
        // The content follows the corner: the next drawing pass scrolls it
        // back by the corner's travel.
        const s16 dx = static_cast<s16>(oldRect->fLeft - newRect->fLeft);
        const s16 dy = static_cast<s16>(oldRect->fTop - newRect->fTop);
        // Moves the measured content to where it will lie after that scroll, so the limits are
        // tested against the final place. In the example dx is -30, the content shifts by 30 and
        // the request returns from 70 to 40.
        content.Offset(static_cast<s16>(-dx), static_cast<s16>(-dy));
        fRequestedX = Hold(s64(fRequestedX) + dx);
        fRequestedY = Hold(s64(fRequestedY) + dy);
        LimitScrollViewToContext(&content, newRect);
    }
    // Only the part of the new rectangle outside the old one is invalidated; widening from 200 to
    // 240 redraws just the added strip.
    CRegion uncovered(newRect);
    CRegion before(oldRect);
    uncovered.SubRegion(before);
    Invalidate(&uncovered, false);
    CGroupView::PositionChanged(oldRect, newRect);
}

CScrollViewEx::EZone CScrollViewEx::ZoneAt(s16 x, s16 y) const
{
    const CLocalRect r = GetRect();
    // The sides are tested before top and bottom, so a corner scrolls sideways. Points beyond an
    // edge count as in its band, so scrolling goes on when the mouse leaves the view. With a left
    // edge at 0, x = 24 is in the band and 25 is not.
    if (x < r.fLeft + kEdgeBand)
        return EZone::kLeft;
    if (x > r.fRight - kEdgeBand)
        return EZone::kRight;
    if (y < r.fTop + kEdgeBand)
        return EZone::kTop;
    if (y > r.fBottom - kEdgeBand)
        return EZone::kBottom;
    return EZone::kNone;
}

void CScrollViewEx::Step(EZone zone)
{
    switch (zone)
    {
    case EZone::kNone:
        return;
    case EZone::kLeft:
        // The operations are named after the content's movement, which is opposite to the edge: at
        // the left edge the content moves right to uncover what lies to its left.
        AutoScrollRight(kStepPixels);
        return;
    case EZone::kRight:
        AutoScrollLeft(kStepPixels);
        return;
    case EZone::kTop:
        AutoScrollDown(kStepPixels);
        return;
    case EZone::kBottom:
        AutoScrollUp(kStepPixels);
        return;
    }
}

void CScrollViewEx::Idle()
{
    CGroupView::Idle();
    if (!fAutoScroll)
        return;
    const CMouse::CLocalState mouse = GetMouseState();
    const u32 now = CTimer::GetSystemTick();
    const EZone band = ZoneAt(mouse.fX, mouse.fY);
    if (band == EZone::kNone)
    {
        fZone = EZone::kNone;
        return;
    }
    if (band != fZone)
    {
        // Going from one band straight to another starts the wait again.
        fZone = band;
        fZoneEntered = now;
        return;
    }
    // Differences of tick counts, so that the counter may wrap.
    if (now - fZoneEntered > kEdgeDelayTicks && now - fLastStep > kStepIntervalTicks)
    {
        fLastStep = now;
        Step(band);
    }
}

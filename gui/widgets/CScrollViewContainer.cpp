/*
 * Lays out two scroll bars around a scroll view and carries offsets between them. In the set-up
 * pass the bars receive the view's dimension states; in the change-request pass a bar's new
 * visible start becomes the view's requested offset, and the view moves its pixels later in its
 * own drawing pass. The scroll view may be absent and the bars are gone after Dispose, so the
 * methods test the pointers before use.
 */
#include "gui/widgets/CScrollViewContainer.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/widgets/CScrollViewEx.h"

using namespace NSVostrane;

namespace
{
constexpr s16 kBarWidth = CScrollBarView2::GetSystemScrollBarWidth();
constexpr s16 kBarHeight = CScrollBarView2::GetSystemScrollBarHeight();

CLocalRect CornerOf(CLocalRect const& outer)
{
    // With bars 16 wide and high and an outer rectangle ending at 200, 100, the corner runs from
    // 185 to 200 across and from 84 to 100 down.
    return CLocalRect(static_cast<s16>(outer.fRight - kBarWidth + 1),
                      static_cast<s16>(outer.fBottom - kBarHeight), outer.fRight, outer.fBottom);
}
} // namespace

CScrollViewContainer::CScrollViewContainer(CGroupView* parent, EWindowPosition position)
    : CGroupView(parent), fWindowPosition(position)
{
    SetTransparentMode(kViewRectAllOpaque);
    fHorizontalBar = std::make_unique<CScrollBarView2>(this, CScrollBarView2::kHorizontal);
    fVerticalBar = std::make_unique<CScrollBarView2>(this, CScrollBarView2::kVertical);
}

CScrollViewContainer::~CScrollViewContainer()
{
    Dispose();
}

void CScrollViewContainer::Dispose()
{
    // Resetting leaves null pointers, so the destructor's call does nothing more when Dispose has
    // already run.
    fScrollView.reset();
    fHorizontalBar.reset();
    fVerticalBar.reset();
}

void CScrollViewContainer::AddScrollView(std::unique_ptr<CScrollViewEx> view)
{
    if (view == nullptr)
        return;
    fScrollView.reset();
    AddSubView(view.get());
    fScrollView = std::move(view);
}

std::unique_ptr<CScrollViewEx> CScrollViewContainer::RemoveScrollView()
{
    // The view is unlinked while the pointer still holds it; the move then leaves fScrollView
    // null, and GetInnerRect falls back to the container's own rectangle.
    if (fScrollView != nullptr)
        RemoveSubView(fScrollView.get());
    return std::move(fScrollView);
}

CLocalRect CScrollViewContainer::GetInnerRect() const
{
    return fScrollView != nullptr ? fScrollView->GetOuterRect() : GetOuterRect();
}

CLocalRect CScrollViewContainer::GetCornerRect() const
{
    return CornerOf(GetOuterRect());
}

void CScrollViewContainer::PositionScrollBars()
{
    const CLocalRect o = GetOuterRect();
    const bool lower = fWindowPosition == kLower;
    s16 top = static_cast<s16>(o.fBottom - kBarHeight + (lower ? 1 : 0));
    // A lower container less high than a bar would put the bar's top above its own and give the
    // scroll view a negative height. With height 10 and a bar of 16, top would be 5 above the
    // container; held to o.fTop, the view gets height 0.
    if (lower && int(o.fBottom) - o.fTop < kBarHeight)
        top = o.fTop;
    if (fHorizontalBar != nullptr)
    {
        // The bars overlap by one pixel: with a right edge of 200 and bars 16 wide, this one ends
        // at 186 and the vertical one starts at 185, where the scroll view ends.
        const CLocalRect h(o.fLeft, top, static_cast<s16>(o.fRight - kBarWidth + 2),
                           static_cast<s16>(top + kBarHeight));
        fHorizontalBar->Position(&h);
    }
    if (fVerticalBar != nullptr)
    {
        const s16 left = static_cast<s16>(o.fRight - kBarWidth + 1);
        const CLocalRect v(left, o.fTop, static_cast<s16>(left + kBarWidth),
                           static_cast<s16>(o.fBottom - kBarHeight + (lower ? 2 : 1)));
        fVerticalBar->Position(&v);
    }
    if (fScrollView != nullptr)
    {
        const CLocalRect r(o.fLeft, o.fTop, static_cast<s16>(o.fRight - kBarWidth + 1), top);
        fScrollView->Position(&r);
    }
}

void CScrollViewContainer::PositionSubViews()
{
    PositionScrollBars();
}

void CScrollViewContainer::DrawExceptSubViews()
{
    if (fWindowPosition != kUpper)
        return;
    CCanvas canvas(GetCanvasSpec());
    const CLocalRect corner = GetCornerRect();
    canvas.DrawRect(&corner, CRGBColor::kLightGray);
}

void CScrollViewContainer::SetupState()
{
    CABCWindow* window = GetMotherWindow();
    fCornerActive = window != nullptr && window == CABCWindow::GetNonFloatingSelected();
    if (fScrollView != nullptr)
    {
        // The state is built from the requested offset, so a bar can show the new position before
        // the view's pixels have moved.
        if (fHorizontalEnabled && fHorizontalBar != nullptr)
            fHorizontalBar->SetDimState(fScrollView->GetHorizontalDimensionState());
        if (fVerticalEnabled && fVerticalBar != nullptr)
            fVerticalBar->SetDimState(fScrollView->GetVerticalDimensionState());
    }
    CGroupView::SetupState();
}

void CScrollViewContainer::HandleChangeRequests()
{
    CDimensionState state;
    if (fScrollView != nullptr)
    {
        // The state is read only after a bar has reported a change. SetRequestedX just stores the
        // value; it neither limits it nor forces a set-up pass.
        if (fHorizontalEnabled && fHorizontalBar != nullptr &&
            fHorizontalBar->GetRequestedChange(state))
            fScrollView->SetRequestedX(state.GetVisibleStart());
        if (fVerticalEnabled && fVerticalBar != nullptr && fVerticalBar->GetRequestedChange(state))
            fScrollView->SetRequestedY(state.GetVisibleStart());
    }
    CGroupView::HandleChangeRequests();
}

void CScrollViewContainer::UpdateGraphics()
{
    if (fCornerActive != fCornerActiveShown)
    {
        fCornerActiveShown = fCornerActive;
        const CLocalRect corner = GetCornerRect();
        Invalidate(&corner, false);
    }
    CGroupView::UpdateGraphics();
}

void CScrollViewContainer::PositionChanged(CLocalRect const* oldRect, CLocalRect const* newRect)
{
    if (oldRect != nullptr && newRect != nullptr &&
        (oldRect->fRight != newRect->fRight || oldRect->fBottom != newRect->fBottom))
    {
        // The corner hangs on the right and bottom edges, so both its old and its new place need
        // drawing. When the right edge goes from 200 to 220 with a bar of 16, these are 185 to 200
        // and 205 to 220.
        const CLocalRect before = CornerOf(*oldRect);
        const CLocalRect after = CornerOf(*newRect);
        Invalidate(&before, false);
        Invalidate(&after, false);
    }
    CGroupView::PositionChanged(oldRect, newRect);
}

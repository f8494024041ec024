/*
 * Turns a change of scroll offset into one window scroll per update pass. The setters just move
 * the visible start of an axis; UpdateGraphics compares it with the drawn offset, stores the new
 * one, lays the children out again, and then scrolls the pixels or repaints the view. GetInnerRect
 * works from the drawn offsets, so between passes the layout still matches what is on the screen.
 */
#include "Vostrane/Core/views/CScrollView.h"

#include "Vostrane/Core/draw/CClipRect.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

namespace NSVostrane
{
namespace
{

constexpr s32 kMin = std::numeric_limits<s32>::min();
constexpr s32 kMax = std::numeric_limits<s32>::max();

// Saturates instead of wrapping: 40000 becomes 32767, not a negative position.
s16 HoldToPixels(s64 value)
{
    return static_cast<s16>(
        std::clamp<s64>(value, std::numeric_limits<s16>::min(), std::numeric_limits<s16>::max()));
}

} // namespace

CScrollView::CScrollView(CGroupView* parent)
    : CGroupView(parent), fVertical(kMin, kMax), fHorizontal(kMin, kMax)
{
    SetInvalidateMode(kInvalidateNewArea);
    fVertical.SetVisibleRange(0, 0);
    fHorizontal.SetVisibleRange(0, 0);
}

void CScrollView::SetVerticalOffset(long offset)
{
    fVertical.SetVisibleStart(static_cast<s32>(std::clamp<long>(offset, kMin, kMax)));
}

void CScrollView::SetHorisontalOffset(long offset)
{
    fHorizontal.SetVisibleStart(static_cast<s32>(std::clamp<long>(offset, kMin, kMax)));
}

CLocalRect CScrollView::GetInnerRect() const
{
    CLocalRect r = GetOuterRect();
    // The subtraction runs in 64 bits because an offset may be anywhere in the 32-bit range. A
    // left of 10 with a drawn offset of 50 gives -40.
    r.fLeft = HoldToPixels(s64(r.fLeft) - fDrawnHorizontalOffset);
    r.fTop = HoldToPixels(s64(r.fTop) - fDrawnVerticalOffset);
    return r;
}

void CScrollView::Draw()
{
    CABCWindow* window = GetMotherWindow();
    if (window == nullptr)
        return;
    CABCWindow::CClipRect clip(window, GetOuterRect());
    CGroupView::Draw();
}

void CScrollView::UpdateGraphics()
{
    CABCWindow* window = GetMotherWindow();
    if (window == nullptr)
        return;
    std::optional<CABCWindow::CClipRect> clip(std::in_place, window, GetOuterRect());
    CGroupView::UpdateGraphics();
    fDrawnEnabledFlag = IsEnabled();
    const s64 dx = s64(fHorizontal.GetVisibleStart()) - fDrawnHorizontalOffset;
    const s64 dy = s64(fVertical.GetVisibleStart()) - fDrawnVerticalOffset;
    if (dx == 0 && dy == 0)
        return;
    fDrawnHorizontalOffset = fHorizontal.GetVisibleStart();
    fDrawnVerticalOffset = fVertical.GetVisibleStart();
    // Validate below drops what is pending in the whole view, so older invalidations have to be
    // painted before the children move.
    window->ForcePaint();
    window->PositionSubViews();
    PositionSubViews();
    Validate();
    const CLocalRect outer = GetOuterRect();
    // A window scroll moves at most the view's own size; anything further
    // exposes the whole view, and 16-bit pixel distances cannot say more.
    if (std::abs(dx) >= outer.GetWidth() || std::abs(dy) >= outer.GetHeight())
    {
        clip.reset();
        Invalidate(true);
        return;
    }
    // Pixels move against the offset: going from 0 to 30 shifts them by -30.
    window->ScrollRect(outer, static_cast<s16>(-dx), static_cast<s16>(-dy));
}

} // namespace NSVostrane

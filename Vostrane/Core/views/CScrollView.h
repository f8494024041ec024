#pragma once

#include "Vostrane/Core/geometry/CDimension.h"
#include "Vostrane/Core/views/CGroupView.h"

// A group whose content is larger than its visible area. Each axis is a
// scroll dimension over the whole signed 32-bit range; the offset of an axis
// is its visible start. Setting an offset changes nothing by itself: the
// next update pass scrolls. It then lays its children out again against the
// inner rectangle (the outer one with its top-left moved back by the drawn
// offsets; a subclass's PositionSubViews places the children relative to
// it), drops the invalidations those moves caused, and moves the pixels on
// the screen with a window scroll, so that only the band that comes into
// view is drawn again. A move that no 16-bit window scroll can make (a
// difference beyond 16 bits, or beyond the view's size) repaints the whole
// view instead. Drawing is clipped to the outer rectangle. Main thread only.
namespace NSVostrane
{

class CScrollView : public CGroupView
{
public:
    explicit CScrollView(CGroupView* parent);

    void SetVerticalOffset(long offset);
    long GetVerticalOffset() const { return fVertical.GetVisibleStart(); }
    void SetHorisontalOffset(long offset);
    long GetHorisontalOffset() const { return fHorizontal.GetVisibleStart(); }
    void SetVerticalDimState(const CDimensionState& state) { fVertical.SetDimState(state); }
    CDimensionState GetVerticalDimState() const { return fVertical.GetDimState(); }
    void SetHorizontalDimState(const CDimensionState& state) { fHorizontal.SetDimState(state); }
    CDimensionState GetHorizontalDimState() const { return fHorizontal.GetDimState(); }

    void Draw() override;
    void UpdateGraphics() override;
    // Its left and top are held to 16 bits: children that lie further from
    // the visible part than window coordinates reach are placed from the
    // drawn offsets below.
    CLocalRect GetInnerRect() const override;
    // The offsets the children are laid out for: those of the last update
    // pass that scrolled.
    s32 GetDrawnHorizontalOffset() const { return fDrawnHorizontalOffset; }
    s32 GetDrawnVerticalOffset() const { return fDrawnVerticalOffset; }

private:
    CDimension fVertical;
    CDimension fHorizontal;
    s32 fDrawnHorizontalOffset = 0;
    s32 fDrawnVerticalOffset = 0;
};

} // namespace NSVostrane

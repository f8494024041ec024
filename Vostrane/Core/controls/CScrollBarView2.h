#pragma once

#include "Vostrane/Core/controls/CABCScrollBarView.h"
#include "Vostrane/Core/geometry/CDimensionState.h"

// A scroll bar that shows a scroll-axis state directly in the platform
// control's 32-bit values (minimum the content's start, maximum its end less
// the visible range, value the visible start, view size the visible range)
// and reports the user's change as a new state, a one-shot request. The
// setup pass never rewrites the control while the user drags the thumb. A
// bar shorter than the minimum length is drawn as a black outline.
namespace NSVostrane
{

class CScrollBarView2 : public CABCScrollBarView
{
public:
    CScrollBarView2(CGroupView* parent, EDirection direction);
    CScrollBarView2(CGroupView* parent, const CDialogItemInfo* item, EDirection direction);

    // Shown at the next update.
    void SetDimState(const CDimensionState& state) { fShownState = state; }
    const CDimensionState& GetDimState() const { return fShownState; }

    void RequestChange(const CDimensionState& state);
    // The shown state with the visible start at the value, its size kept.
    void RequestPosition(s32 value);
    // The shown state with the visible start 0 (the visible end kept).
    void RequestTop() override;
    void RequestLineUp() override;
    void RequestLineDown() override;
    void RequestPageUp() override;
    void RequestPageDown() override;
    // Offers nothing: this bar has no end to jump to, so End does nothing.
    void RequestBottom() override {}
    bool GetRequestedChange(CDimensionState& out);

    // Long enough for its parts.
    bool IsBigEnough() const override;

    void UpdateGraphics() override;

protected:
    // The whole 32-bit value: the bar shows 32-bit states.
    void RequestThumb(s32 value) override { RequestPosition(value); }

private:
    CDimensionState fShownState;
    bool fRequestPending = false;
    CDimensionState fRequestedState;
};

} // namespace NSVostrane

#pragma once

#include "Vostrane/Core/controls/CNativeControlView.h"
#include "Vostrane/Core/geometry/CDimensionState.h"

// A scroll bar that shows a scroll-axis state directly in the platform
// control's 32-bit values (minimum the content's start, maximum its end less
// the visible range, value the visible start, view size the visible range)
// and reports the user's change as a new state, a one-shot request. The
// setup pass never rewrites the control while the user drags the thumb. A
// bar shorter than the minimum length is drawn as a black outline.
namespace NSVostrane
{

class CKeySpec;

class CScrollBarView2 : public CNativeControlView
{
public:
    enum EDirection
    {
        kVertical = 0,
        kHorizontal = 1
    };

    static constexpr s16 GetSystemScrollBarWidth() { return 15; }
    static constexpr s16 GetSystemScrollBarHeight() { return 15; }
    static constexpr s16 GetSystemMinScrollBarWidth() { return 48; }
    static constexpr s16 GetSystemMinScrollBarHeight() { return 48; }

    CScrollBarView2(CGroupView* parent, EDirection direction);
    CScrollBarView2(CGroupView* parent, const CDialogItemInfo* item, EDirection direction);

    // Shown at the next update.
    void SetDimState(const CDimensionState& state) { fShownState = state; }
    const CDimensionState& GetDimState() const { return fShownState; }

    void RequestChange(const CDimensionState& state);
    // The shown state with the visible start at the value, its size kept.
    void RequestPosition(s32 value);
    // The shown state with the visible start 0 (the visible end kept).
    void RequestTop();
    void RequestLineUp();
    void RequestLineDown();
    void RequestPageUp();
    void RequestPageDown();
    // Offers nothing: this bar has no end to jump to.
    void RequestBottom() {}
    // Key-down or repeat of Page Up, Page Down or Home.
    void RequestFromKeySpec(const CKeySpec* key);
    bool GetRequestedChange(CDimensionState& out);

    // Long enough for its parts.
    bool IsBigEnough() const;

    void Draw() override;
    void UpdateGraphics() override;
    void PositionChanged(const CLocalRect* oldRect, const CLocalRect* newRect) override;
    void MacActionCallback(s16 part) override;

private:
    void Build();
    void DrawOutline() const;

    CDimensionState fShownState;
    EDirection fDirection;
    bool fRequestPending = false;
    CDimensionState fRequestedState;
};

} // namespace NSVostrane

#pragma once

#include "Vostrane/Core/controls/CNativeControlView.h"

// The little up and down arrows beside a numeric field, over the platform's
// little-arrows control. It keeps no value: every step of the platform's
// tracking (repeated while an arrow is held) is offered to the owner as a
// one-shot request of +1 (up) or -1 (down). Built without a dialog item it
// is 13 by 24 pixels and first sits outside the window until its owner
// positions it.
namespace NSVostrane
{

class CUpDownButtonView : public CNativeControlView
{
public:
    explicit CUpDownButtonView(CGroupView* parent);
    CUpDownButtonView(CGroupView* parent, const CDialogItemInfo* item);

    // Offers the step (set, setup pass, cleared).
    void RequestChange(s16 step);
    // Hands out a pending step once.
    bool GetRequestedChange(s16* out);

    void UpdateGraphics() override;
    void PositionChanged(const CLocalRect* oldRect, const CLocalRect* newRect) override;
    void MacActionCallback(s16 part) override;

private:
    void Build();

    s16 fStep = 0;
    bool fRequestPending = false;
};

} // namespace NSVostrane

#pragma once

#include "platform/controls/CControl.h"

namespace NSPlatform
{

// A check box (definition 369): a small box with its title to the right. The
// value shows in the box: 0 empty, 1 checked, 2 mixed (a dash; the owner
// raises the maximum to 2 to use it). A click anywhere on it is part
// kControlCheckBoxPart; the box darkens while pressed. Tracking never
// changes the value: the owner does. While visible and active it takes the
// keyboard focus (its click part), shown by the focus ring.
class CCheckBoxControl : public CControl
{
public:
    static std::unique_ptr<CControl> Make(CControlList& owner, const SControlSpec& spec);

    CCheckBoxControl(CControlList& owner, const SControlSpec& spec);

protected:
    // The box's side, and the title's distance from the left edge.
    static constexpr int kBoxSize = 12;
    static constexpr int kTitleOffset = 18;

    void DrawControl(CPort& port) override;
    ControlPart PartAt(SPoint local) const override;
    ControlPart TakeFocus(ControlPart request) override;

    // Draws the box (or the radio button's circle) with the value's mark.
    virtual void DrawBox(CPort& port, const SPixelRect& box, bool pressed, bool active);
};

} // namespace NSPlatform

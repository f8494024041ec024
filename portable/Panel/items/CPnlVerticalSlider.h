#pragma once

#include "portable/Panel/items/CPnlKnobSliderABC.h"

// The vertical slider: 12 x 63, body rows 0..45, increment 46..54, decrement
// 55..62. A click on the body away from the handle first jumps there.
class CPnlVerticalSlider : public CPnlKnobSliderABC
{
public:
    CPnlVerticalSlider(NSVostrane::CGroupView* container, int x, int y);

    void IdleHandler() override;
    int MapToTargetArea(short x, short y) const override;

protected:
    bool ClickStep(short x, short y) override;
};

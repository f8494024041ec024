#pragma once

#include "portable/Panel/items/CPnlKnobSliderABC.h"

// The simple slider: 12 x 46, all body. A click jumps to its row (rows 0..42
// give 127, 124, ... 1; rows 43..45 do not jump), then drags from there.
class CPnlSimpleSlider : public CPnlKnobSliderABC
{
public:
    CPnlSimpleSlider(NSVostrane::CGroupView* container, int x, int y);

    void IdleHandler() override;
    int MapToTargetArea(short x, short y) const override;

protected:
    bool ClickStep(short x, short y) override;
};

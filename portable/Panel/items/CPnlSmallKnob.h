#pragma once

#include "portable/Panel/items/CPnlKnobABC.h"

// The small knob: 21 x 23, body rows 0..13, step row 14..22. flag: the builder's construction flag,
// stored only.
class CPnlSmallKnob : public CPnlKnobABC
{
public:
    CPnlSmallKnob(NSVostrane::CGroupView* container, int x, int y, bool flag);

    TPixel GetCenter() const override { return TPixel{10, 11}; }
    short GetDiameter() const override { return 10; }

protected:
    short GetTopOfUpDown() const override;
    short GetKnobHeight() const override;
};

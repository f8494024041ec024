/*
 * Supplies the fixed geometry of the big knob.
 */
#pragma once

#include "portable/Panel/items/CPnlKnobABC.h"

// The big knob: 23 x 27, body rows 0..17, step row 18..26.
class CPnlBigKnob : public CPnlKnobABC
{
public:
    CPnlBigKnob(NSVostrane::CGroupView* container, int x, int y);

    // The middle of columns 0 to 22 and rows 0 to 26, step row included.
    TPixel GetCenter() const override { return TPixel{11, 13}; }
    short GetDiameter() const override { return 11; }

protected:
    short GetTopOfUpDown() const override;
    short GetKnobHeight() const override;
};

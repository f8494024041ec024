#pragma once

#include "portable/Panel/items/CPnlKnobABC.h"

// The medium knob: 23 x 25, body rows 0..15, step row 16..24.
class CPnlMediumKnob : public CPnlKnobABC
{
public:
    CPnlMediumKnob(NSVostrane::CGroupView* container, int x, int y);

    // Column 11 of 0..22 and row 12 of 0..24: the middle of the whole item, step row included.
    TPixel GetCenter() const override { return TPixel{11, 12}; }
    short GetDiameter() const override { return 11; }

protected:
    short GetTopOfUpDown() const override;
    short GetKnobHeight() const override;
};

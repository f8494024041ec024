#pragma once

#include "portable/Panel/items/CPnlIncDecButtonABC.h"
#include "portable/Panel/parts/CLeftRightButtonGUI.h"

// A stepper of two arrows side by side: the right one steps the value up,
// the left one down (a click up to the rectangle's left + 10 is the left
// arrow).
class CPnlLeftRightButton : public CPnlIncDecButtonABC
{
public:
    CPnlLeftRightButton(NSVostrane::CGroupView* parent, int x, int y);

    CLeftRightButtonGUI* GetGui() const
    {
        return static_cast<CLeftRightButtonGUI*>(GetIncDecGui());
    }

private:
    PanelTypes::EClickedUpDown ArrowAt(short x, short y) const override;
};

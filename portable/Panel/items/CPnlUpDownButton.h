#pragma once

#include "portable/Panel/items/CPnlIncDecButtonABC.h"
#include "portable/Panel/parts/CUpDownButtonGUI.h"

// A stepper of two arrows one above the other: the upper one steps the
// value up, the lower one down (a click above the rectangle's top + 10 is
// the upper arrow).
class CPnlUpDownButton : public CPnlIncDecButtonABC
{
public:
    CPnlUpDownButton(NSVostrane::CGroupView* parent, int x, int y);

    CUpDownButtonGUI* GetGui() const { return static_cast<CUpDownButtonGUI*>(GetIncDecGui()); }

private:
    PanelTypes::EClickedUpDown ArrowAt(short x, short y) const override;
};

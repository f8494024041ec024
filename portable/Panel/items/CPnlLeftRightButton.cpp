/*
 * Gives the stepper base a face of two arrows and tells them apart by x alone.
 */
#include "portable/Panel/items/CPnlLeftRightButton.h"

CPnlLeftRightButton::CPnlLeftRightButton(NSVostrane::CGroupView* parent, int x, int y)
    : CPnlIncDecButtonABC(parent, x, y, CLeftRightButtonGUI::kWidth, CLeftRightButtonGUI::kHeight)
{
    SetGui(std::make_unique<CLeftRightButtonGUI>(this));
}

PanelTypes::EClickedUpDown CPnlLeftRightButton::ArrowAt(short x, short) const
{
    // With the left edge at 100, x = 110 still steps down and x = 111 steps up.
    return x <= GetRect().fLeft + 10 ? PanelTypes::kClickedDown : PanelTypes::kClickedUp;
}

/*
 * Gives the stepper base its two-arrow face and tells it which arrow a click hit.
 */
#include "portable/Panel/items/CPnlUpDownButton.h"

CPnlUpDownButton::CPnlUpDownButton(NSVostrane::CGroupView* parent, int x, int y)
    : CPnlIncDecButtonABC(parent, x, y, CUpDownButtonGUI::kWidth, CUpDownButtonGUI::kHeight)
{
    SetGui(std::make_unique<CUpDownButtonGUI>(this));
}

PanelTypes::EClickedUpDown CPnlUpDownButton::ArrowAt(short, short y) const
{
    // Only y decides: with the top at 0, row 9 is up and row 10 is down.
    return y < GetRect().fTop + 10 ? PanelTypes::kClickedUp : PanelTypes::kClickedDown;
}

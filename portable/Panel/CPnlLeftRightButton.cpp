/*
 * Builds a two-arrow stepper and decides by x which arrow was hit.
 */
#include "portable/Panel/CPnlLeftRightButton.h"

CPnlLeftRightButton::CPnlLeftRightButton(NSVostrane::CGroupView* parent, int x, int y)
    : CPnlIncDecButtonABC(parent, x, y, std::make_unique<CLeftRightButtonGUI>(this),
                          CLeftRightButtonGUI::kWidth, CLeftRightButtonGUI::kHeight)
{
}

PanelTypes::EClickedUpDown CPnlLeftRightButton::ArrowAt(short x, short) const
{
    // The border belongs to the left arrow: with fLeft 100, x 110 steps down and x 111 steps up.
    return x <= GetRect().fLeft + 10 ? PanelTypes::kClickedDown : PanelTypes::kClickedUp;
}

/*
 * Supplies a left/right arrow pair as the stepper; the base does the rest.
 */
#include "portable/Panel/items/CPnlPartialLeftRight.h"

#include "gui/widgets/CLeftRightButton.h"

CPnlPartialLeftRight::CPnlPartialLeftRight(CPanel* panel, int x, int y)
    : CPnlPartialIncDecABC(panel, x, y)
{
    SetStepper(std::make_unique<CLeftRightButton>(this));
}

/*
 * Hands the shared partial stepper base a button with left and right arrows.
 */
#include "portable/Panel/CPnlPartialLeftRight.h"

#include "gui/CLeftRightButton.h"

CPnlPartialLeftRight::CPnlPartialLeftRight(CPanel* panel, int x, int y)
    : CPnlPartialIncDecABC(panel, x, y)
{
    SetStepper(std::make_unique<CLeftRightButton>(this));
}

/*
 * Differs from its base only in the stepper it makes, an up/down arrow pair.
 */
#include "portable/Panel/items/CPnlPartialUpDown.h"

#include "gui/widgets/CUpDownButton.h"

CPnlPartialUpDown::CPnlPartialUpDown(CPanel* panel, int x, int y)
    : CPnlPartialIncDecABC(panel, x, y)
{
    SetStepper(std::make_unique<CUpDownButton>(this));
}

/*
 * Hands its arguments to the plain light and adds nothing to it.
 */
#include "portable/Panel/items/CPnlRedLed.h"

CPnlRedLed::CPnlRedLed(CPanel* panel, int x, int y, unsigned short group)
    : CPnlLed(panel, x, y, group)
{
}

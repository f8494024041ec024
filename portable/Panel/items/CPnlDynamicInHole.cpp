/*
 * Marks the input as dynamic, which lets the inherited audio-rate look appear.
 */
#include "portable/Panel/items/CPnlDynamicInHole.h"

CPnlDynamicInHole::CPnlDynamicInHole(CPanel* panel, int x, int y) : CPnlControlInHole(panel, x, y)
{
    SetMultiBandWidth();
}

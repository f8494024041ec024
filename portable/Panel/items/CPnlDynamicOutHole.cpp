/*
 * Marks the output as dynamic, which lets the inherited audio-rate look appear.
 */
#include "portable/Panel/items/CPnlDynamicOutHole.h"

CPnlDynamicOutHole::CPnlDynamicOutHole(CPanel* panel, int x, int y)
    : CPnlControlOutHole(panel, x, y)
{
    SetMultiBandWidth();
}

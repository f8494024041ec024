/*
 * Keeps a level meter's last level, repaints on a change, and calls SetClipped for any level above
 * 126, even an unchanged one.
 */
#include "portable/Panel/items/CPnlVUMeterABC.h"

CPnlVUMeterABC::CPnlVUMeterABC(CPanel* panel, int x, int y, unsigned short group)
    : CPnlLed(panel, x, y, group)
{
    SetSize(100, 5);
    fMultiLed = 1;
}

void CPnlVUMeterABC::SetValue(unsigned short level)
{
    if (level != fLevel)
    {
        fLevel = level;
        Invalidate(true);
    }
    if (level > 126)
        SetClipped(1);
}

void CPnlVUMeterABC::SetClipped(short) {}

void CPnlVUMeterABC::UpdateGraphics() {}

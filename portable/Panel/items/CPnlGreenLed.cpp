/*
 * Keeps one lit flag between SetColor and Draw: SetColor only stores it, without asking for a
 * redraw, and Draw picks the matching image.
 */
#include "portable/Panel/items/CPnlGreenLed.h"

CPnlGreenLed::CPnlGreenLed(CPanel* panel, int x, int y, unsigned short group)
    : CPnlLed(panel, x, y, group)
{
    fLitBitmap = NSVostrane::TBitmapID(212, 1);
    fUnlitBitmap = NSVostrane::TBitmapID(217, 1);
    SetSize(7, 7);
}

void CPnlGreenLed::SetColor(ELedColor color)
{
    fLit = color != kLedOff;
}

void CPnlGreenLed::Draw()
{
    DrawImage(fLit ? fLitBitmap : fUnlitBitmap);
}

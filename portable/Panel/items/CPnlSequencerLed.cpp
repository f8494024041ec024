/*
 * Folds the colours other than kLedOff into one lit state, from which Draw picks one of two
 * images.
 */
#include "portable/Panel/items/CPnlSequencerLed.h"

CPnlSequencerLed::CPnlSequencerLed(CPanel* panel, int x, int y, unsigned short group)
    : CPnlLed(panel, x, y, group)
{
    fLitBitmap = NSVostrane::TBitmapID(235, 1);
    fUnlitBitmap = NSVostrane::TBitmapID(234, 1);
    SetSize(12, 6);
}

void CPnlSequencerLed::SetColor(ELedColor color)
{
    fLit = color != kLedOff;
}

void CPnlSequencerLed::Draw()
{
    DrawImage(fLit ? fLitBitmap : fUnlitBitmap);
}

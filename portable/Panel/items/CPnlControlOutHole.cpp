/*
 * Switches a control output between its control and audio looks. GetBitMap and the plain GetColor
 * share the cached audio-rate test, so strip and colour change together; the overload judges only
 * its argument.
 */
#include "portable/Panel/items/CPnlControlOutHole.h"

CPnlControlOutHole::CPnlControlOutHole(CPanel* panel, int x, int y)
    : CPnlOutHole(panel, x, y, 219), fAudioRateBitmap(208, 1)
{
}

unsigned char CPnlControlOutHole::GetColor() const
{
    return IsAtAudioRate() ? kColorAudio : kColorControl;
}

unsigned char CPnlControlOutHole::GetColor(NSFile_V11::EModuleBandWidth bandWidth) const
{
    return bandWidth == NSFile_V11::kAudioRate ? kColorAudio : kColorControl;
}

NSVostrane::TBitmapID CPnlControlOutHole::GetBitMap() const
{
    return IsAtAudioRate() ? fAudioRateBitmap : CPnlOutHole::GetBitMap();
}

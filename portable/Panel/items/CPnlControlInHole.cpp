/*
 * Switches a control input between its control and audio looks. The colour without an argument and
 * the strip follow the cached audio-rate state, while the other colour depends only on the
 * bandwidth passed in.
 */
#include "portable/Panel/items/CPnlControlInHole.h"

CPnlControlInHole::CPnlControlInHole(CPanel* panel, int x, int y)
    : CPnlInHole(panel, x, y, 225), fAudioRateBitmap(209, 1)
{
}

unsigned char CPnlControlInHole::GetColor() const
{
    return IsAtAudioRate() ? kColorAudio : kColorControl;
}

unsigned char CPnlControlInHole::GetColor(NSFile_V11::EModuleBandWidth bandWidth) const
{
    return bandWidth == NSFile_V11::kAudioRate ? kColorAudio : kColorControl;
}

NSVostrane::TBitmapID CPnlControlInHole::GetBitMap() const
{
    return IsAtAudioRate() ? fAudioRateBitmap : CPnlInHole::GetBitMap();
}

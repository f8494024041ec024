/*
 * Chooses a logic input's colour and strip by rate, falling back to the base class's strip below
 * audio rate.
 */
#include "portable/Panel/items/CPnlLogicInHole.h"

CPnlLogicInHole::CPnlLogicInHole(CPanel* panel, int x, int y)
    : CPnlInHole(panel, x, y, 224), fAudioRateBitmap(846, 1)
{
}

unsigned char CPnlLogicInHole::GetColor() const
{
    return IsAtAudioRate() ? kColorTurboLogic : kColorLogic;
}

// Answers for the bandwidth passed in, whatever the module's present rate.
unsigned char CPnlLogicInHole::GetColor(NSFile_V11::EModuleBandWidth bandWidth) const
{
    return bandWidth == NSFile_V11::kAudioRate ? kColorTurboLogic : kColorLogic;
}

NSVostrane::TBitmapID CPnlLogicInHole::GetBitMap() const
{
    return IsAtAudioRate() ? fAudioRateBitmap : CPnlInHole::GetBitMap();
}

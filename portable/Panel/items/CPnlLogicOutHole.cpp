/*
 * Chooses a logic output's colour and strip by rate, falling back to the base class's strip below
 * audio rate.
 */
#include "portable/Panel/items/CPnlLogicOutHole.h"

CPnlLogicOutHole::CPnlLogicOutHole(CPanel* panel, int x, int y)
    : CPnlOutHole(panel, x, y, 218), fAudioRateBitmap(845, 1)
{
}

unsigned char CPnlLogicOutHole::GetColor() const
{
    return IsAtAudioRate() ? kColorTurboLogic : kColorLogic;
}

// Answers for the bandwidth passed in, whatever the module's present rate.
unsigned char CPnlLogicOutHole::GetColor(NSFile_V11::EModuleBandWidth bandWidth) const
{
    return bandWidth == NSFile_V11::kAudioRate ? kColorTurboLogic : kColorLogic;
}

NSVostrane::TBitmapID CPnlLogicOutHole::GetBitMap() const
{
    return IsAtAudioRate() ? fAudioRateBitmap : CPnlOutHole::GetBitMap();
}

/*
 * Both GetColor overloads return the audio colour, so the band width passed in changes nothing.
 */
#include "portable/Panel/items/CPnlAudioInHole.h"

CPnlAudioInHole::CPnlAudioInHole(CPanel* panel, int x, int y) : CPnlInHole(panel, x, y, 209) {}

unsigned char CPnlAudioInHole::GetColor() const
{
    return kColorAudio;
}

unsigned char CPnlAudioInHole::GetColor(NSFile_V11::EModuleBandWidth) const
{
    return kColorAudio;
}

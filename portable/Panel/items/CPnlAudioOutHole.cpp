/*
 * Reports the audio colour from both GetColor overloads; the band width argument is ignored.
 */
#include "portable/Panel/items/CPnlAudioOutHole.h"

CPnlAudioOutHole::CPnlAudioOutHole(CPanel* panel, int x, int y) : CPnlOutHole(panel, x, y, 208) {}

unsigned char CPnlAudioOutHole::GetColor() const
{
    return kColorAudio;
}

unsigned char CPnlAudioOutHole::GetColor(NSFile_V11::EModuleBandWidth) const
{
    return kColorAudio;
}

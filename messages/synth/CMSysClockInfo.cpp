/*
 * Reduces the received clock byte to 0 or 1 and hands the message to the synth.
 */
#include "messages/synth/CMSysClockInfo.h"

#include "portable/Port/CSynth.h"

std::uint32_t CMSysClockInfo::InternalClockOf(unsigned char byte)
{
    return byte != 0 ? 1 : 0;
}

void CMSysClockInfo::UseOnSynth(CSynth& synth) const
{
    synth.HandleSysClockInfoDump(*this);
}

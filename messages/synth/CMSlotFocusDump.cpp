#include "messages/synth/CMSlotFocusDump.h"

#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/Patch/performance/CPerformance.h"

void CMSlotFocusDump::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kRequest, kMSBZero);
    stream.ZeroPad(5);
    const bool none = fSlot.fValue == TSlotOrNone::kNone;
    stream.PutBit(none);
    stream.PutUBits(2, none ? 0 : fSlot.fValue);
}

void CMSlotFocusDump::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    stream.VerifyIndex(8);
    stream.SkipBits(5);
    const bool none = stream.GetBit();
    const unsigned char slot = stream.GetUBits(2);
    fSlot = TSlotOrNone(none && slot == 0 ? TSlotOrNone::kNone : slot);
}

void CMSlotFocusDump::UseOnPerformance(CPerformance& performance) const
{
    performance.HandleSlotFocusDump(*this);
}

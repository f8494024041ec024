#include "messages/synth/CMSysClockInfo.h"

#include "messages/CFieldReader.h"
#include "portable/Port/CSynth.h"

namespace
{
// Any non-zero byte is the internal clock, held as 1.
std::uint32_t InternalClockOf(unsigned char byte)
{
    return byte != 0 ? 1 : 0;
}
} // namespace

template <class TSelf, class TVisitor> void CMSysClockInfo::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand);
    fields.Byte(self.fClock.fInternalClock, InternalClockOf);
    fields.Word(self.fClock.fRate);
}

void CMSysClockInfo::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

void CMSysClockInfo::UseOnSynth(CSynth& synth) const
{
    synth.HandleSysClockInfoDump(*this);
}

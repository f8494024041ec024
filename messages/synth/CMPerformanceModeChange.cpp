#include "messages/synth/CMPerformanceModeChange.h"

#include "messages/CFieldReader.h"
#include "messages/CFieldWriter.h"
#include "portable/Port/CSynth.h"

template <class TSelf, class TVisitor>
void CMPerformanceModeChange::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kOrdinary, kMSBUsed);
    fields.Byte(self.fPerformanceMode);
    fields.Byte(self.fShift);
}

void CMPerformanceModeChange::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMPerformanceModeChange::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

void CMPerformanceModeChange::UseOnSynth(CSynth& synth) const
{
    synth.HandlePerformanceModeChange(*this);
}

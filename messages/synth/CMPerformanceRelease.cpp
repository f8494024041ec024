#include "messages/synth/CMPerformanceRelease.h"

#include "messages/CFieldReader.h"
#include "portable/Port/CSynth.h"

template <class TSelf, class TVisitor>
void CMPerformanceRelease::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand);
    fields.Byte(self.fSession);
}

void CMPerformanceRelease::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

void CMPerformanceRelease::UseOnSynth(CSynth& synth) const
{
    synth.HandlePerformanceRelease(*this);
}

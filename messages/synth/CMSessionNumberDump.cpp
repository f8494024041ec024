#include "messages/synth/CMSessionNumberDump.h"

#include "messages/CFieldReader.h"
#include "portable/Port/CSynth.h"

template <class TSelf, class TVisitor>
void CMSessionNumberDump::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand);
    fields.Byte(self.fSlot);
    fields.Byte(self.fSession);
}

void CMSessionNumberDump::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

void CMSessionNumberDump::UseOnSynth(CSynth& synth) const
{
    synth.HandleSessionNumberDump(*this, fSlot);
}

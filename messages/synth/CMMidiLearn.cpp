#include "messages/synth/CMMidiLearn.h"

#include "messages/CFieldReader.h"
#include "portable/Port/CSynth.h"

template <class TSelf, class TVisitor> void CMMidiLearn::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand);
    fields.Byte(self.fSlot);
    fields.Byte(self.fController);
}

void CMMidiLearn::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

void CMMidiLearn::UseOnSynth(CSynth& synth) const
{
    synth.HandleMidiLearn(*this);
}

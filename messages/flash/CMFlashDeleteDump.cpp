#include "messages/flash/CMFlashDeleteDump.h"

#include "messages/CFieldReader.h"
#include "portable/Port/CSynth.h"

template <class TSelf, class TVisitor>
void CMFlashDeleteDump::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand);
    fields.FileType(self.fFileType);
    fields.Entry(self.fEntry);
}

void CMFlashDeleteDump::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

void CMFlashDeleteDump::UseOnSynth(CSynth& synth) const
{
    synth.HandleFlashDeleteDump(*this);
}

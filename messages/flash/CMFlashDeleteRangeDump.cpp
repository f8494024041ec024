#include "messages/flash/CMFlashDeleteRangeDump.h"

#include "messages/CFieldReader.h"
#include "portable/Port/CSynth.h"

template <class TSelf, class TVisitor>
void CMFlashDeleteRangeDump::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand);
    fields.FileType(self.fFileType);
    fields.Entry(self.fFirst);
    fields.Entry(self.fLast);
}

void CMFlashDeleteRangeDump::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

void CMFlashDeleteRangeDump::UseOnSynth(CSynth& synth) const
{
    synth.HandleFlashDeleteRangeDump(*this);
}

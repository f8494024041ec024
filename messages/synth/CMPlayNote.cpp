/*
 * Writes a keyboard note by walking the field list with a CFieldWriter.
 */
#include "messages/synth/CMPlayNote.h"

#include "messages/CFieldWriter.h"

template <class TSelf, class TVisitor> void CMPlayNote::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kOrdinary, kMSBZero);
    // The action goes out before the note, though the members are declared the other way round.
    fields.Byte(self.fAction);
    fields.Byte(self.fNote);
}

void CMPlayNote::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

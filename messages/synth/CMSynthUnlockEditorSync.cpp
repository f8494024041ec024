/*
 * Writes the message by walking its field list with a CFieldWriter: the command first, then the
 * flag byte.
 */
#include "messages/synth/CMSynthUnlockEditorSync.h"

#include "messages/CFieldWriter.h"

template <class TSelf, class TVisitor>
void CMSynthUnlockEditorSync::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kOrdinary, kMSBZero);
    fields.Byte(self.fFlag);
}

void CMSynthUnlockEditorSync::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

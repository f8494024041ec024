/*
 * Writes the request by walking its field list with a CFieldWriter; a slot byte of 4 asks for the
 * performance's session number.
 */
#include "messages/synth/CMSessionNumberRequest.h"

#include "messages/CFieldWriter.h"

template <class TSelf, class TVisitor>
void CMSessionNumberRequest::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kRequest, kMSBZero);
    fields.Byte(self.fSlot);
}

void CMSessionNumberRequest::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

/*
 * Writes the dump heading by running the field list over a CFieldWriter, so the order of the calls
 * is the byte order on the wire.
 */
#include "messages/synth/CMDumpBubbleDestination.h"

#include "messages/CFieldWriter.h"

template <class TSelf, class TVisitor>
void CMDumpBubbleDestination::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kRequest, kMSBZero);
    fields.Byte(self.fFlag);
    fields.Entry(self.fLocation);
    fields.String(self.fName, kMaxNameLength);
}

void CMDumpBubbleDestination::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

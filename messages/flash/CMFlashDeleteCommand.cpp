/*
 * Sends the delete command and reads its sent form back through one field list, so both directions
 * keep the same wire order.
 */
#include "messages/flash/CMFlashDeleteCommand.h"

#include "messages/CFieldReader.h"
#include "messages/CFieldWriter.h"

template <class TSelf, class TVisitor>
void CMFlashDeleteCommand::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kOrdinary, kMSBZero);
    fields.FileType(self.fFileType);
    fields.Entry(self.fEntry);
    // The origin comes back with the result, which the synth routes by it.
    fields.Origin(self.fOrigin);
}

void CMFlashDeleteCommand::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMFlashDeleteCommand::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

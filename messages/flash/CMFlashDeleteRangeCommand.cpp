/*
 * Writes and reads the range delete command through one field list, so both directions agree.
 */
#include "messages/flash/CMFlashDeleteRangeCommand.h"

#include "messages/CFieldReader.h"
#include "messages/CFieldWriter.h"

template <class TSelf, class TVisitor>
void CMFlashDeleteRangeCommand::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kOrdinary, kMSBZero);
    fields.FileType(self.fFileType);
    // First and last have the same form on the wire; only their order tells them apart.
    fields.Entry(self.fFirst);
    fields.Entry(self.fLast);
    fields.Origin(self.fOrigin);
}

void CMFlashDeleteRangeCommand::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMFlashDeleteRangeCommand::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

/*
 * Sends the load request by walking its field list with a CFieldWriter, so the wire order stands
 * in Fields alone.
 */
#include "messages/patch/CMPatchLoadRequest.h"

#include "messages/CFieldWriter.h"

template <class TSelf, class TVisitor>
void CMPatchLoadRequest::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kRequest, kMSBZero);
    fields.Byte(self.fContext == NSFile_V7::kVoiceArea);
}

void CMPatchLoadRequest::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

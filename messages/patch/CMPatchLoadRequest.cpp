#include "messages/patch/CMPatchLoadRequest.h"

#include "messages/stream/CMIDIOutStream.h"

void CMPatchLoadRequest::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kRequest, kMSBZero);
    stream.PutUByte(fContext == NSFile_V7::kVoiceArea ? 1 : 0);
}

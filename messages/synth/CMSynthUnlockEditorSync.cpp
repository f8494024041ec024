#include "messages/synth/CMSynthUnlockEditorSync.h"

#include "messages/stream/CMIDIOutStream.h"

void CMSynthUnlockEditorSync::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBZero);
    stream.PutUByte(fFlag ? 1 : 0);
}

/*
 * Sends one flag as a byte of 1 or 0, which keeps to kMSBZero.
 */
#include "messages/CMSynthUnlockEditorSync.h"

#include "messages/CMIDIOutStream.h"

void CMSynthUnlockEditorSync::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBZero);
    stream.PutUByte(fFlag ? 1 : 0);
}

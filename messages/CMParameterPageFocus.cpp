/*
 * Carries one page number to and from the wire and hands the message to the patch.
 */
#include "messages/CMParameterPageFocus.h"

#include "messages/CMIDIInStream.h"
#include "messages/CMIDIOutStream.h"
#include "portable/Patch/CPatch.h"

void CMParameterPageFocus::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBZero);
    // Written unmasked, so fPage must stay within 0..127 for kMSBZero to hold.
    stream.PutUByte(fPage);
}

void CMParameterPageFocus::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fPage = stream.GetUByte();
}

void CMParameterPageFocus::UseOnPatch(CPatch& patch) const
{
    patch.HandleParameterPageFocus(*this);
}

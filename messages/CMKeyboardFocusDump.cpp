/*
 * Carries the keyboard focus of the slots as one byte of flags and hands the message to the
 * performance.
 */
#include "messages/CMKeyboardFocusDump.h"

#include "messages/CMIDIInStream.h"
#include "messages/CMIDIOutStream.h"
#include "messages/MessageFields.h"
#include "portable/Patch/CPerformance.h"

void CMKeyboardFocusDump::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBZero);
    // The limit is kMaxSlots, not a count taken from fKeyboard as CMSlotSelectionDump does with
    // its selection.
    MessageFields::PutSlotFlags(stream, fKeyboard, CSlotSelectionInfo::kMaxSlots);
}

void CMKeyboardFocusDump::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    MessageFields::GetSlotFlags(stream, fKeyboard);
}

void CMKeyboardFocusDump::UseOnPerformance(CPerformance& performance) const
{
    performance.HandleKeyboardFocusDump(*this);
}

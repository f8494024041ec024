#pragma once

#include "messages/flash/EFlashCommandOrigin.h"
#include "messages/stream/CBitStream.h"
#include "portable/Port/CFlashEntry.h"
#include "portable/Port/EFlashFileType.h"
#include "portable/Utility/CRangeAddOff.h"
#include "portable/Utility/RangeTags.h"

// The fields that the flash messages share, one byte each on the wire
// (written with PutUByteWithMSBZero: the values never reach 0x80). Each
// reader reads through the stream, which refuses a read past the message's
// end with XMStreamOverflow.
namespace FlashFields
{
// A slot A..D as 0..3, or 4 for none (a performance).
using TSlotOrNone = CRangeAddOff<unsigned char, (unsigned char)0, 3, TagSlotNumber>;

void PutFileType(CBitStream& stream, EFlashFileType type);
// 0 patches; any other byte performances.
EFlashFileType GetFileType(CBitStream& stream);

// The bank, then the location.
void PutEntry(CBitStream& stream, const CFlashEntry& entry);
// Both bytes clamped silently into their ranges (banks 0..31, locations
// 0..127).
CFlashEntry GetEntry(CBitStream& stream);

void PutOrigin(CBitStream& stream, EFlashCommandOrigin origin);
// 1 the bank transfer worker; any other byte a directory.
EFlashCommandOrigin GetOrigin(CBitStream& stream);
} // namespace FlashFields

#pragma once

#include "messages/NSFile_V7/EContext.h"
#include "messages/stream/CBitStream.h"
#include "portable/Port/CSlotSelectionInfo.h"

#include <cstddef>
#include <optional>

// Fields that several protocol messages share. Each reader reads through the
// stream, which refuses a read past the message's end with XMStreamOverflow.
namespace MessageFields
{
// The context as one byte.
void PutContext(CBitStream& stream, NSFile_V7::EContext context);
// A context byte; none for a value that names no area (above 2), which is
// read all the same.
std::optional<NSFile_V7::EContext> GetContext(CBitStream& stream);
// The same in the next two bits (3 names no area).
std::optional<NSFile_V7::EContext> GetContextBits(CBitStream& stream);
// One zero bit, then the low 7 bits of the value.
void PutSevenBits(CBitStream& stream, unsigned char value);
// Skips one bit and returns the next 7: the top bit of a received byte never
// counts.
unsigned char GetSevenBits(CBitStream& stream);
// One byte of slot flags: 4 zero bits, then one bit per slot A, B, C, D (1 =
// set). Slots at or beyond `slots` go out as 0.
void PutSlotFlags(CBitStream& stream, const CSlotSelectionInfo& flags, std::size_t slots);
// Drops 4 bits and stores the next four as the flags of slots A to D.
void GetSlotFlags(CBitStream& stream, CSlotSelectionInfo& flags);
} // namespace MessageFields

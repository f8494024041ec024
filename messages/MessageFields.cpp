/*
 * Moves small shared fields between a bit stream and their values; a writer and its reader must
 * use the same number of bits to keep later fields aligned.
 */
#include "messages/MessageFields.h"

namespace MessageFields
{
namespace
{
// Tests before the cast: 2 becomes kPatchSettings, 3 becomes none.
std::optional<NSFile_V7::EContext> AreaOf(unsigned value)
{
    if (value > NSFile_V7::kPatchSettings)
        return std::nullopt;
    return static_cast<NSFile_V7::EContext>(value);
}
} // namespace

void PutContext(CBitStream& stream, NSFile_V7::EContext context)
{
    stream.PutUByte(static_cast<unsigned char>(context));
}

std::optional<NSFile_V7::EContext> GetContext(CBitStream& stream)
{
    return AreaOf(stream.GetUByte());
}

std::optional<NSFile_V7::EContext> GetContextBits(CBitStream& stream)
{
    return AreaOf(stream.GetUBits(2));
}

void PutSevenBits(CBitStream& stream, unsigned char value)
{
    stream.PutBit(false);
    stream.PutUBits(7, value);
}

unsigned char GetSevenBits(CBitStream& stream)
{
    // A received 0x85 yields 5.
    stream.SkipBits(1);
    return stream.GetUBits(7);
}

void PutSlotFlags(CBitStream& stream, const CSlotSelectionInfo& flags, std::size_t slots)
{
    stream.ZeroPad(4);
    for (unsigned char i = 0; i < CSlotSelectionInfo::kMaxSlots; ++i)
        stream.PutBit(i < slots && flags.GetStatus(CSlotSelectionInfo::TSlot(i)));
}

void GetSlotFlags(CBitStream& stream, CSlotSelectionInfo& flags)
{
    // Checks for the whole byte first, so a message that ends inside it throws before any flag
    // changes.
    stream.VerifyIndex(8);
    stream.SkipBits(4);
    for (unsigned char i = 0; i < CSlotSelectionInfo::kMaxSlots; ++i)
        flags.SetStatus(CSlotSelectionInfo::TSlot(i), stream.GetBit());
}
} // namespace MessageFields

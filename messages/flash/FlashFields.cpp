/*
 * Turns the fields shared by the flash messages into single bytes and back, with each reader
 * taking its bytes in the order the matching writer puts them.
 */
#include "messages/flash/FlashFields.h"

namespace FlashFields
{

void PutFileType(CBitStream& stream, EFlashFileType type)
{
    stream.PutUByteWithMSBZero(static_cast<unsigned char>(type));
}

EFlashFileType GetFileType(CBitStream& stream)
{
    // Comparing with 0 instead of casting means that a byte such as 5 still gives a named file
    // type.
    return stream.GetUByte() == 0 ? EFlashFileType::kPatch : EFlashFileType::kPerformance;
}

void PutEntry(CBitStream& stream, const CFlashEntry& entry)
{
    stream.PutUByteWithMSBZero(entry.fBank.fValue);
    stream.PutUByteWithMSBZero(entry.fLocation.fValue);
}

CFlashEntry GetEntry(CBitStream& stream)
{
    // Two statements fix the order of the reads; as arguments of one call they could run in either
    // order.
    const unsigned char bank = stream.GetUByte();
    const unsigned char location = stream.GetUByte();
    return CFlashEntry(CFlashEntry::TBank(bank), CFlashEntry::TLocation(location));
}

void PutOrigin(CBitStream& stream, EFlashCommandOrigin origin)
{
    stream.PutUByteWithMSBZero(static_cast<unsigned char>(origin));
}

EFlashCommandOrigin GetOrigin(CBitStream& stream)
{
    return stream.GetUByte() == 1 ? EFlashCommandOrigin::kDumper : EFlashCommandOrigin::kDirectory;
}

} // namespace FlashFields

/*
 * Builds a received message from its parsed header and the bytes behind it, keeping its own copy
 * of those bytes. The queries read header fields alone, so they also answer for a message without
 * data.
 */
#include "portable/Port/CInputMessage.h"

#include <cstdint>
#include <stdexcept>

CInputMessage::CInputMessage(const TInputMessageHeader& header, const unsigned char* data)
    : fHeader(header)
{
    if (header.fSize <= TInputMessageHeader::kHeaderSize || data == nullptr)
        return;
    // The header's size counts the header itself: with a 12-byte header, a size of 20 leaves 8
    // bytes, and data must point to at least that many.
    const std::uint32_t n = header.fSize - TInputMessageHeader::kHeaderSize;
    if (n > static_cast<std::uint32_t>(INT32_MAX))
        throw std::invalid_argument("input message too long");
    fData.assign(data, data + n);
    fSize = static_cast<std::int32_t>(n);
}

bool CInputMessage::IsVoidSession() const
{
    return (fHeader.fSession & TInputMessageHeader::kVoidSessionBit) != 0;
}

std::uint8_t CInputMessage::GetSessionNumber() const
{
    return fHeader.fSession & TInputMessageHeader::kSessionNumberMask;
}

bool CInputMessage::IsResponse() const
{
    return (fHeader.fResponse & 1) != 0;
}

bool CInputMessage::IsBlink() const
{
    return fHeader.fKind == TInputMessageHeader::kKindBlink;
}

bool CInputMessage::IsVersion() const
{
    return fHeader.fKind == TInputMessageHeader::kKindVersion;
}

bool CInputMessage::IsRelease() const
{
    return fHeader.fKind == TInputMessageHeader::kKindRelease;
}

CRangeAddOff<unsigned char, (unsigned char)0, 3, TagSlotNumber> CInputMessage::GetSlot() const
{
    return CRangeAddOff<unsigned char, (unsigned char)0, 3, TagSlotNumber>(fHeader.fSlot);
}

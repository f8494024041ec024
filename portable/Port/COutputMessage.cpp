/*
 * Holds one outgoing message as a header plus a copied payload. The constructor takes the bytes
 * after the header out of the caller's buffer, and the queries read only the stored header, so
 * they also work on a message without a payload.
 */
#include "portable/Port/COutputMessage.h"

#include <cstdint>
#include <stdexcept>

COutputMessage::COutputMessage(const TOutputMessageHeader& header, const unsigned char* data)
    : fHeader(header)
{
    // fSize counts the header too, so a size equal to kHeaderSize means no payload. Leaving here
    // also keeps the unsigned subtraction below from wrapping round.
    if (header.fSize <= TOutputMessageHeader::kHeaderSize || data == nullptr)
        return;
    const std::uint32_t n = header.fSize - TOutputMessageHeader::kHeaderSize;
    // The length is kept as a signed 32-bit number, so anything above INT32_MAX has to be refused
    // before the cast.
    if (n > static_cast<std::uint32_t>(INT32_MAX))
        throw std::invalid_argument("output message too long");
    fData.assign(data, data + n);
    fSize = static_cast<std::int32_t>(n);
}

bool COutputMessage::IsVoidSession() const
{
    return (fHeader.fSession & TOutputMessageHeader::kVoidSessionBit) != 0;
}

std::uint8_t COutputMessage::GetSessionNumber() const
{
    return fHeader.fSession & TOutputMessageHeader::kSessionNumberMask;
}

bool COutputMessage::IsRealtime() const
{
    return fHeader.fKind == TOutputMessageHeader::kKindRealtime;
}

bool COutputMessage::IsRequest() const
{
    return fHeader.fKind == TOutputMessageHeader::kKindRequest;
}

bool COutputMessage::IsBubbleBegin() const
{
    return (fHeader.fFlags & TOutputMessageHeader::kBubbleBeginFlag) != 0;
}

bool COutputMessage::IsBubbleEnd() const
{
    return (fHeader.fFlags & TOutputMessageHeader::kBubbleEndFlag) != 0;
}

std::uint8_t COutputMessage::GetMoleculeCount() const
{
    return static_cast<std::uint8_t>(fHeader.fMoleculeCount & 0xFF);
}

bool COutputMessage::IsVersion() const
{
    return fHeader.fKind == TOutputMessageHeader::kKindVersionRequest;
}

bool COutputMessage::Need8to7Conversion() const
{
    return fHeader.f8to7 == 1;
}

CRangeAddOff<unsigned char, (unsigned char)0, 3, TagSlotNumber> COutputMessage::GetSlot() const
{
    return CRangeAddOff<unsigned char, (unsigned char)0, 3, TagSlotNumber>(fHeader.fSlot);
}

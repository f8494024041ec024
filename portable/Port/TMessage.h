#pragma once

#include "portable/Utility/CRangeAddOff.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

// One message between the editor and an instrument: a copy of its header and
// of its size - 12 data bytes, with what both directions read alike (session
// and slot). THeader is the direction's header record; the input and output
// messages add the queries of their own header's fields. It belongs to
// whoever made it.
template <class THeader> class TMessage
{
public:
    // Copies the header and, when the header's size exceeds 12 and data is
    // given, size - 12 bytes from data. Throws std::invalid_argument for a
    // size whose data would not fit a signed 32-bit count.
    TMessage(const THeader& header, const unsigned char* data) : fHeader(header)
    {
        if (header.fSize <= THeader::kHeaderSize || data == nullptr)
            return;
        const std::uint32_t n = header.fSize - THeader::kHeaderSize;
        if (n > static_cast<std::uint32_t>(INT32_MAX))
            throw std::invalid_argument("message too long");
        fData.assign(data, data + n);
        fSize = static_cast<std::int32_t>(n);
    }

    bool IsVoidSession() const { return (fHeader.fSession & THeader::kVoidSessionBit) != 0; }
    std::uint8_t GetSessionNumber() const { return fHeader.fSession & THeader::kSessionNumberMask; }
    // The slot byte; 4 (and anything above 3) is none.
    CRangeAddOff<unsigned char, (unsigned char)0, 3, TagSlotNumber> GetSlot() const
    {
        return CRangeAddOff<unsigned char, (unsigned char)0, 3, TagSlotNumber>(fHeader.fSlot);
    }

    // The data bytes (null when there are none) and their number.
    const unsigned char* GetData() const { return fData.empty() ? nullptr : fData.data(); }
    std::int32_t GetSize() const { return fSize; }

protected:
    const THeader& Header() const { return fHeader; }

private:
    std::vector<unsigned char> fData;
    std::int32_t fSize = 0;
    THeader fHeader;
};

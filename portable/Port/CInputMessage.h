#pragma once

#include "portable/Port/TInputMessageHeader.h"
#include "portable/Utility/CRangeAddOff.h"

#include <cstdint>
#include <vector>

// One message received from an instrument: a copy of its header and of its
// size - 12 data bytes. Made on the main thread when the message leaves the
// receive queue (and on the receive task for a blink message applied at
// once); it belongs to whoever made it.
class CInputMessage
{
public:
    // Copies the header and, when the header's size exceeds 12 and data is
    // given, size - 12 bytes from data. Throws std::invalid_argument for a
    // size whose data would not fit a signed 32-bit count.
    CInputMessage(const TInputMessageHeader& header, const unsigned char* data);

    bool IsVoidSession() const;
    std::uint8_t GetSessionNumber() const;
    bool IsResponse() const;
    bool IsBlink() const;
    bool IsVersion() const;
    bool IsRelease() const;
    // The slot byte; 4 (and anything above 3) is none.
    CRangeAddOff<unsigned char, (unsigned char)0, 3, TagSlotNumber> GetSlot() const;

    // The data bytes (null when there are none) and their number.
    const unsigned char* GetData() const { return fData.empty() ? nullptr : fData.data(); }
    std::int32_t GetSize() const { return fSize; }

private:
    std::vector<unsigned char> fData;
    std::int32_t fSize = 0;
    TInputMessageHeader fHeader;
};

#pragma once

#include "portable/Port/TOutputMessageHeader.h"
#include "portable/Utility/CRangeAddOff.h"

#include <cstdint>
#include <vector>

// One message on its way to an instrument: a copy of its header and of its
// size - 12 data bytes (the molecules of one bubble, or nothing for a
// version request). Made and used on the main thread.
class COutputMessage
{
public:
    // Copies the header and, when the header's size exceeds 12 and data is
    // given, size - 12 bytes from data. Throws std::invalid_argument for a
    // size whose data would not fit a signed 32-bit count.
    COutputMessage(const TOutputMessageHeader& header, const unsigned char* data);

    bool IsVoidSession() const;
    std::uint8_t GetSessionNumber() const;
    bool IsRealtime() const;
    bool IsRequest() const;
    bool IsBubbleBegin() const;
    bool IsBubbleEnd() const;
    std::uint8_t GetMoleculeCount() const;
    bool IsVersion() const;
    bool Need8to7Conversion() const;
    // The slot byte; 4 (and anything above 3) is none.
    CRangeAddOff<unsigned char, (unsigned char)0, 3, TagSlotNumber> GetSlot() const;

    // The data bytes (null when there are none) and their number.
    const unsigned char* GetData() const { return fData.empty() ? nullptr : fData.data(); }
    std::int32_t GetSize() const { return fSize; }

private:
    std::vector<unsigned char> fData;
    std::int32_t fSize = 0;
    TOutputMessageHeader fHeader;
};

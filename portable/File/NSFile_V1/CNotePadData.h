#pragma once

#include "messages/stream/CBitStream.h"

#include <cstddef>
#include <string>

namespace NSFile_V1
{
// The note pad of an older-generation patch: lines, each ended by a carriage
// return, 8,192 characters at most. On the stream: tag byte 0x6F, the length
// as a 14-bit word (two bytes of 7 bits, high part first), then the
// characters.
class CNotePadData
{
public:
    static constexpr unsigned char kTag = 0x6F;
    static constexpr std::size_t kMaxLength = 8192;

    CNotePadData() = default;
    CNotePadData(const CNotePadData&) = default;
    CNotePadData& operator=(const CNotePadData&) = default;
    virtual ~CNotePadData() = default;

    // Appends the line and "\r" when the text's length plus the line's stays
    // below 8,192; otherwise does nothing.
    void AddLine(const std::string& line);
    void Clear() { fText.clear(); }
    const std::string& GetText() const { return fText; }

    void WriteStream(CBitStream& stream) const;
    // The tag byte is read without being compared. A length above 8,192 is
    // refused as "File corrupt." (XFileBase kind 2) with the text left as it
    // was; stream errors pass through.
    void ReadStream(CBitStream& stream);

private:
    std::string fText;
};
} // namespace NSFile_V1

#pragma once

#include "messages/stream/CBitStream.h"

#include <cstddef>
#include <string>

namespace NSFile_V1
{
// The note pad of an older-generation patch: lines, each ended by a carriage
// return, 8,192 characters at most. On the stream: tag byte 0x6F, the length
// as a 14-bit word (two bytes of 7 bits, high part first), then the
// characters. The text never holds a zero byte: the newer records end their
// texts at one, so a zero taken in would misalign every later record of a
// saved document. A zero byte ends the text where it is taken in.
class CNotePadData
{
public:
    static constexpr unsigned char kTag = 0x6F;
    static constexpr std::size_t kMaxLength = 8192;

    CNotePadData() = default;
    CNotePadData(const CNotePadData&) = default;
    CNotePadData& operator=(const CNotePadData&) = default;
    virtual ~CNotePadData() = default;

    // Appends the line (up to its first zero byte) and "\r" when the text's
    // length plus the line's stays below 8,192; otherwise does nothing.
    void AddLine(const std::string& line);
    void Clear() { fText.clear(); }
    const std::string& GetText() const { return fText; }

    void WriteStream(CBitStream& stream) const;
    // The tag byte is read without being compared; every character of the
    // length is read, and the text kept is what comes before the first zero
    // byte. A length above 8,192 is refused as "File corrupt." (XFileBase
    // kind 2) with the text left as it was; stream errors pass through.
    void ReadStream(CBitStream& stream);

private:
    std::string fText;
};
} // namespace NSFile_V1

#pragma once

#include "messages/stream/CBitStream.h"

#include <string>

namespace NSFile_V11
{
// The patch's note text. Chunk 0x6f has no sizer: the tag, a 16-bit word with
// the text length (at most 1024), then the text bytes without a terminator.
// A reader stops early at a zero byte (consumed; bytes after it are not).
class CTextpadData_11
{
public:
    static constexpr unsigned char kTag = 0x6f;
    static constexpr std::size_t kMaxLength = 1024;

    CTextpadData_11() = default;
    explicit CTextpadData_11(const std::string& text) { SetText(text); }
    CTextpadData_11(const CTextpadData_11&) = default;
    CTextpadData_11& operator=(const CTextpadData_11&) = default;
    virtual ~CTextpadData_11() = default;

    // Keeps the first 1024 characters.
    void SetText(const std::string& text) { fText = text.substr(0, kMaxLength); }
    std::string GetText() const { return fText; }

    // Writes at most the first 1024 characters.
    virtual void WriteStream(CBitStream& stream) const;
    // Replaces the text with the chunk's, as read. A length word reaching
    // past the stream's end is corrupt (XFileBase kind 2).
    virtual void ReadStream(CBitStream& stream);

private:
    std::string fText;
};
} // namespace NSFile_V11

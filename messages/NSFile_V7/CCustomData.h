#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace NSFile_V7
{
// A module's custom data: a byte buffer written by appending and read in
// order from a read position (multi-byte values big-endian). Reading does not
// change the data, so the readers are const and the position is mutable.
// The data comes from documents and the instrument: a read past the end
// throws XPIncompleteData kCustomData and leaves string and position as they
// were.
class CCustomData
{
public:
    CCustomData() = default;
    // A copy holds the same bytes, with its read position at the start.
    CCustomData(const CCustomData& other);
    CCustomData& operator=(const CCustomData& other);

    void WriteCustomUBYTE(unsigned char value);
    void WriteCustomUWORD(unsigned short value);
    // Exactly n bytes: the text's characters, then zero bytes.
    void WriteCustomString(const std::string& text, int n);
    void WriteCustomData(unsigned char value);

    void ResetRWOperation() const;
    unsigned char ReadCustomUBYTE() const;
    unsigned short ReadCustomUWORD() const;
    // Replaces the text with the next n bytes, zero bytes included.
    void ReadCustomString(std::string& text, int n) const;
    bool IsAtEnd() const;

    std::size_t GetSize() const { return fData.size(); }
    const std::vector<unsigned char>& GetData() const { return fData; }

private:
    // Throws unless n more bytes can be read.
    void VerifyRemaining(std::size_t n) const;

    std::vector<unsigned char> fData;
    mutable std::size_t fReadPos = 0;
};
} // namespace NSFile_V7

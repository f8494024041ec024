/*
 * Keeps a module's custom bytes with a separate read position: writers append at the end and leave
 * the position alone, readers advance it. Each reader calls VerifyRemaining before it touches the
 * bytes or the position, so a failed read changes nothing.
 */
#include "messages/NSFile_V7/CCustomData.h"

#include "portable/Utility/XPIncompleteData.h"

namespace NSFile_V7
{
namespace
{
constexpr std::size_t kInitialRoom = 50;
}

// fReadPos is left to its initialiser, 0, so the other's position is not taken over.
CCustomData::CCustomData(const CCustomData& other) : fData(other.fData) {}

CCustomData& CCustomData::operator=(const CCustomData& other)
{
    if (this != &other)
    {
        fData = other.fData;
        // The old position could lie past the end of the new bytes.
        fReadPos = 0;
    }
    return *this;
}

void CCustomData::WriteCustomUBYTE(unsigned char value)
{
    WriteCustomData(value);
}

void CCustomData::WriteCustomUWORD(unsigned short value)
{
    WriteCustomData(static_cast<unsigned char>(value >> 8));
    WriteCustomData(static_cast<unsigned char>(value));
}

void CCustomData::WriteCustomString(const std::string& text, int n)
{
    // A zero or negative n writes nothing; "ab" with n = 4 writes a, b, 0, 0, and longer text is
    // cut.
    for (int i = 0; i < n; ++i)
    {
        const std::size_t index = static_cast<std::size_t>(i);
        WriteCustomData(index < text.size() ? static_cast<unsigned char>(text[index]) : 0);
    }
}

void CCustomData::WriteCustomData(unsigned char value)
{
    if (fData.capacity() == 0)
    {
        fData.reserve(kInitialRoom);
    }
    fData.push_back(value);
}

void CCustomData::ResetRWOperation() const
{
    fReadPos = 0;
}

void CCustomData::VerifyRemaining(std::size_t n) const
{
    // Subtracting avoids the overflow that fReadPos + n could have; with 3 bytes and position 2, n
    // = 2 throws because 1 < 2.
    if (fReadPos > fData.size() || fData.size() - fReadPos < n)
    {
        throw XPIncompleteData(XPIncompleteData::kCustomData);
    }
}

unsigned char CCustomData::ReadCustomUBYTE() const
{
    VerifyRemaining(1);
    return fData[fReadPos++];
}

unsigned short CCustomData::ReadCustomUWORD() const
{
    VerifyRemaining(2);
    // Bytes 0x12, 0x34 give 0x1234.
    const unsigned short value =
        static_cast<unsigned short>((fData[fReadPos] << 8) | fData[fReadPos + 1]);
    fReadPos += 2;
    return value;
}

void CCustomData::ReadCustomString(std::string& text, int n) const
{
    const std::size_t count = n > 0 ? static_cast<std::size_t>(n) : 0;
    VerifyRemaining(count);
    text.assign(fData.begin() + static_cast<std::ptrdiff_t>(fReadPos),
                fData.begin() + static_cast<std::ptrdiff_t>(fReadPos + count));
    fReadPos += count;
}

bool CCustomData::IsAtEnd() const
{
    return fReadPos >= fData.size();
}
} // namespace NSFile_V7

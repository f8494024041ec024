/*
 * Keeps a type as zero-padded text and converts it to and from a 32-bit code. Both setters clear
 * the whole array first, so a shorter value leaves nothing of a longer one behind.
 */
#include "Vostrane/Core/files/CUnknownFileType.h"

#include <cstring>
#include <strings.h>

namespace NSVostrane
{

CUnknownFileType::CUnknownFileType(const char* text)
{
    Set(text);
}

CUnknownFileType::CUnknownFileType(u32 code)
{
    MacSet(code);
}

void CUnknownFileType::Get(char* out) const
{
    std::memcpy(out, fFileTypeString, sizeof fFileTypeString);
}

void CUnknownFileType::Set(const char* text)
{
    std::memset(fFileTypeString, 0, sizeof fFileTypeString);
    // With 8 or more characters strncpy adds no terminator; the ninth byte, cleared above, ends
    // the text.
    if (text != nullptr)
        std::strncpy(fFileTypeString, text, kMaxLength);
}

u32 CUnknownFileType::MacGet() const
{
    u32 code = 0;
    // The cast to u8 stops a character of 0x80 or more from spreading its sign over the earlier
    // bytes.
    for (int i = 0; i < 4; ++i)
        code = (code << 8) | static_cast<u8>(fFileTypeString[i]);
    return code;
}

void CUnknownFileType::MacSet(u32 code)
{
    std::memset(fFileTypeString, 0, sizeof fFileTypeString);
    for (int i = 0; i < 4; ++i)
        fFileTypeString[i] = static_cast<char>((code >> (24 - 8 * i)) & 0xFF);
}

bool CUnknownFileType::IsEqual(const char* text) const
{
    // Comparing one character past the maximum includes the terminator, so a longer text that
    // merely starts with the stored 8 is not equal.
    return text != nullptr && ::strncasecmp(fFileTypeString, text, kMaxLength + 1) == 0;
}

bool CUnknownFileType::IsEqual(const CUnknownFileType* other) const
{
    return other != nullptr && IsEqual(other->fFileTypeString);
}

} // namespace NSVostrane

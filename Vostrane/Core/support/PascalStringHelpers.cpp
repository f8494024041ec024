/*
 * Converts between C or std::string text and strings led by a length byte, and packs four
 * characters into a 32-bit value, first character highest.
 */
#include "Vostrane/Core/support/PascalStringHelpers.h"

#include <cstring>

namespace NSVostrane
{

void PascalToC(const u8* p, char* s)
{
    std::memcpy(s, p + 1, p[0]);
    s[p[0]] = 0;
}

namespace
{
void CopyToPascal(const char* s, std::size_t length, u8* p)
{
    // The length byte holds at most 255, so longer text is cut.
    const std::size_t kept = length > 255 ? 255 : length;
    p[0] = static_cast<u8>(kept);
    std::memcpy(p + 1, s, kept);
}
} // namespace

void CToPascal(const char* s, u8* p)
{
    CopyToPascal(s, std::strlen(s), p);
}

void StringToPascal(const std::string& s, u8* p)
{
    CopyToPascal(s.data(), s.size(), p);
}

std::string PascalToString(const u8* p)
{
    return std::string(reinterpret_cast<const char*>(p + 1), p[0]);
}

u16 GetPascalStringMemSize(const u8* p)
{
    // Length byte plus characters, rounded up to even: lengths 4 and 5 both give 6.
    return static_cast<u16>((p[0] + 2) & ~1);
}

void CopyPascalString(u8* dst, const u8* src)
{
    std::memmove(dst, src, src[0] + 1u);
}

u32 PackStringToLong(const char* s)
{
    u32 value = 0;
    bool ended = false;
    for (int i = 0; i < 4; ++i)
    {
        // Once the terminator is seen, s is not read further and zeros fill the rest: "AB" gives
        // 0x41420000.
        ended = ended || s[i] == 0;
        value = (value << 8) | (ended ? 0u : static_cast<u8>(s[i]));
    }
    return value;
}

void ExpandLongToString(u32 v, char* s)
{
    s[0] = static_cast<char>(v >> 24);
    s[1] = static_cast<char>(v >> 16);
    s[2] = static_cast<char>(v >> 8);
    s[3] = static_cast<char>(v);
    s[4] = 0;
}

} // namespace NSVostrane

/*
 * Parses signed decimal integers and writes numbers and bytes as text. The parsers share
 * ReadSignedDigits, which works on a bounded view, and differ in how they reach the first sign or
 * digit and in how they report the end. The formatters come in two forms: one fills the caller's
 * buffer and terminates it, the other returns a string.
 */
#include "Vostrane/Core/support/NumberTextHelpers.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace NSVostrane
{

const char gHexCharArray[17] = "0123456789ABCDEF";

namespace
{
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool IsSign(char c)
{
    return c == '+' || c == '-';
}
bool IsSeparator(char c)
{
    return c == ' ' || c == ',';
}

// Signs from text[at] on (each '-' flips), then the decimal digits behind
// them, modulo 2^32. Answers false when no digit follows the signs.
bool ReadSignedDigits(std::string_view text, std::size_t at, s32* v, std::size_t* end)
{
    bool negative = false;
    for (; at < text.size() && IsSign(text[at]); ++at)
    {
        // The comparison acts as a toggle: "--5" reads as 5 and "-+5" as -5.
        negative = negative != (text[at] == '-');
    }
    if (at >= text.size() || !IsDigit(text[at]))
    {
        return false;
    }
    // Unsigned arithmetic makes overflow wrap in a defined way: "4294967297" gives 1. Negation is
    // done unsigned for the same reason, so "-2147483648" works.
    u32 value = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at)
    {
        value = value * 10u + static_cast<u32>(text[at] - '0');
    }
    *v = static_cast<s32>(negative ? 0u - value : value);
    *end = at;
    return true;
}

char HexDigit(u32 nibble)
{
    // The mask lets callers pass a value with higher bits still set, as the shifts in the
    // functions below leave them.
    return gHexCharArray[nibble & 15];
}

// The buffer form's reading of text: blanks and commas, signs, digits.
bool ReadBufferLong(std::string_view text, s32* v, std::size_t* end)
{
    std::size_t at = 0;
    while (at < text.size() && IsSeparator(text[at]))
    {
        ++at;
    }
    return ReadSignedDigits(text, at, v, end);
}
} // namespace

bool StringToLong(const char* s, s32* v, s32* end)
{
    std::size_t stop = 0;
    // On failure neither *v nor *end is written, so the caller's earlier values stay.
    if (!ReadBufferLong(s, v, &stop))
    {
        return false;
    }
    *end = static_cast<s32>(stop);
    return true;
}

bool StringToLong(const char* s, s32* v)
{
    s32 end = 0;
    return StringToLong(s, v, &end);
}

bool StringToLong(const std::string& s, s32& v, u32& end)
{
    std::size_t p = 0;
    while (p < s.size() && IsSeparator(s[p]))
    {
        ++p;
    }
    if (p >= s.size() || !(IsDigit(s[p]) || IsSign(s[p])))
    {
        return false;
    }
    std::size_t stop = 0;
    if (!ReadSignedDigits(s, p, &v, &stop))
    {
        return false;
    }
    end = static_cast<u32>(stop);
    return true;
}

bool StringToLong(const std::string& s, s32& v)
{
    u32 end = 0;
    return StringToLong(s, v, end);
}

bool ExtractIntAndDecimal(const std::string& s, s32& i, s32& d)
{
    i = 0;
    d = 0;
    const std::size_t point = s.find('.');
    // Without a point, find gives npos and substr takes the whole text. Each part is read as an
    // integer of its own: "3.25" gives i = 3 and d = 25.
    const std::string whole = s.substr(0, point);
    if (!whole.empty() && !StringToLong(whole, i))
    {
        return false;
    }
    if (point == std::string::npos || point + 1 == s.size())
    {
        return true;
    }
    return StringToLong(s.substr(point + 1), d);
}

bool ExtractIntAndDecimal(const char* s, s32* i, s32* d)
{
    *i = 0;
    *d = 0;
    const std::string_view text(s);
    const std::string_view whole = text.substr(0, text.find_first_of(".,"));
    std::size_t end = 0;
    s32 value = 0;
    // A whole part that does not parse is no failure here; i stays 0. So ".5" gives 0 and 5, and
    // "1,234.5" gives 1 and 5, because the whole part ends at the comma.
    if (ReadBufferLong(whole, &value, &end))
    {
        *i = value;
    }
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos)
    {
        return false;
    }
    return StringToLong(s + point + 1, d);
}

std::string ToString(double v, int decimals)
{
    // The first call only measures. The second is given size() + 1 because snprintf also writes a
    // terminator, which lands on the string's own.
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, v);
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*f", decimals, v);
    return text;
}

void ValueToHexString(u32 v, char* out, u16 n)
{
    for (u16 i = 0; i < n; ++i)
    {
        const unsigned shift = 4u * (n - 1u - i);
        // Shifting a u32 by 32 or more is undefined, so digits beyond the eighth are written as
        // '0' directly. With n = 2, 0x1AB gives "AB".
        out[i] = shift >= 32 ? '0' : HexDigit(v >> shift);
    }
    out[n] = 0;
}

std::string ValueToHexString(u32 v, u16 n)
{
    const int length = std::snprintf(nullptr, 0, "%0*X", static_cast<int>(n), v);
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, "%0*X", static_cast<int>(n), v);
    // The width only pads, it never cuts, so a longer number is trimmed from the left: 0x12345
    // with n = 4 gives "2345".
    return text.substr(text.size() - n);
}

void DataToHexString(char* out, const u8* data, u8 group, u16 n)
{
    std::size_t o = 0;
    for (u16 i = 0; i < n; ++i)
    {
        out[o++] = HexDigit(data[i] >> 4);
        out[o++] = HexDigit(data[i]);
        // The blank also follows the last group when it is full: 4 bytes in groups of 2 take 8
        // digits, 2 blanks and the terminator, 11 bytes of out.
        if (group != 0 && (i + 1) % group == 0)
        {
            out[o++] = ' ';
        }
    }
    out[o] = 0;
}

std::string DataToHexString(const u8* data, u8 group, u16 n)
{
    std::string text;
    for (u16 i = 0; i < n; ++i)
    {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", data[i]);
        text += pair;
        if (group != 0 && (i + 1) % group == 0)
        {
            text += ' ';
        }
    }
    return text;
}

namespace
{
char Printable(u8 b)
{
    if (b == 0)
    {
        return ' ';
    }
    // isprint needs a value in the unsigned char range, which u8 guarantees; its answer follows
    // the current C locale.
    return std::isprint(b) ? static_cast<char>(b) : static_cast<char>(0xE0);
}
} // namespace

void BinToString(const u8* data, char* out, s16 n)
{
    s16 i = 0;
    for (; i < n; ++i)
    {
        out[i] = Printable(data[i]);
    }
    // i is n here, or 0 when n is zero or negative, so out is terminated in each case.
    out[i] = 0;
}

std::string BinToString(const u8* data, s16 n)
{
    std::string text;
    for (s16 i = 0; i < n; ++i)
    {
        text += Printable(data[i]);
    }
    return text;
}

} // namespace NSVostrane

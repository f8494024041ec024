/*
 * Converts between single Mac Roman bytes and Unicode, one character at a time or as whole UTF-8
 * strings. The table of the upper 128 bytes serves both directions: it is indexed going out and
 * searched coming in, while bytes below 0x80 map to themselves. The string conversions also
 * translate line ends, and FromUtf8 checks each sequence itself and puts '?' where it cannot
 * convert. Nothing here keeps state between calls.
 */
#include "platform/draw/CMacRoman.h"

namespace NSPlatform
{

namespace
{
// Indexed by the byte less 0x80: byte 0x8E is entry 14, U+00E9. FromUnicode returns an entry's
// position as the byte, so the order of entries must not change.
const char16_t kHigh[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3,
    0x00E5, 0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3,
    0x00A7, 0x2022, 0x00B6, 0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA,
    0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D,
    0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044, 0x00A4, 0x2039, 0x203A, 0xFB01, 0xFB02,
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, 0x00CB, 0x00C8, 0x00CD, 0x00CE,
    0x00CF, 0x00CC, 0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7};

// Three bytes are the longest form needed, since each character comes from ToUnicode, whose table
// entries are 16 bits wide. U+00E9 gives C3 A9, and U+2022 gives E2 80 A2.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80)
        out += static_cast<char>(c);
    else if (c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
} // namespace

char32_t CMacRoman::ToUnicode(std::uint8_t c)
{
    return c < 0x80 ? char32_t(c) : char32_t(kHigh[c - 0x80]);
}

std::uint8_t CMacRoman::FromUnicode(char32_t c)
{
    if (c < 0x80)
        return static_cast<std::uint8_t>(c);
    // A linear search, run only for characters outside ASCII. A code point above 0xFFFF can equal
    // no 16-bit entry and falls through to '?'.
    for (int i = 0; i < 128; ++i)
        if (kHigh[i] == c)
            return static_cast<std::uint8_t>(0x80 + i);
    return '?';
}

std::string CMacRoman::ToUtf8(std::string_view macRoman)
{
    std::string out;
    // A lower bound only: a byte of 0x80 or above grows to two or three bytes, so the string may
    // still reallocate.
    out.reserve(macRoman.size());
    for (char ch : macRoman)
    {
        const auto c = static_cast<std::uint8_t>(ch);
        AppendUtf8(out, c == '\r' ? U'\n' : ToUnicode(c));
    }
    return out;
}

std::string CMacRoman::FromUtf8(std::string_view utf8)
{
    std::string out;
    // Whether the input's previous character was a CR: only then does an LF
    // complete a line end already written. A CR made from an LF does not
    // count, so each LF of "a LF LF b" stays a line of its own.
    bool afterCR = false;
    std::size_t i = 0;
    while (i < utf8.size())
    {
        const bool joinsCR = afterCR;
        // Cleared before any of the early exits below, so a malformed byte between a CR and an LF
        // separates them and both line ends are written.
        afterCR = false;
        const auto b = static_cast<std::uint8_t>(utf8[i]);
        int extra = 0;
        char32_t c = 0;
        if (b < 0x80)
            c = b;
        else if ((b & 0xE0) == 0xC0)
            extra = 1, c = b & 0x1F;
        else if ((b & 0xF0) == 0xE0)
            extra = 2, c = b & 0x0F;
        else if ((b & 0xF8) == 0xF0)
            extra = 3, c = b & 0x07;
        else
        {
            out += '?';
            ++i;
            continue;
        }
        // The last continuation byte must lie inside the input, which also keeps the loop below
        // from reading past the end.
        bool ok = i + std::size_t(extra) < utf8.size();
        for (int k = 1; ok && k <= extra; ++k)
        {
            const auto n = static_cast<std::uint8_t>(utf8[i + std::size_t(k)]);
            if ((n & 0xC0) != 0x80)
                ok = false;
            else
                c = (c << 6) | (n & 0x3F);
        }
        // The shortest form only, and no surrogate or code point beyond
        // Unicode: anything else is malformed, so that an overlong LF or '/'
        // never passes as one.
        constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        // C0 8A, for example, decodes to 0x0A with one extra byte, which is below 0x80 and so
        // refused.
        if (ok && (c < kLeast[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF))
            ok = false;
        if (!ok)
        {
            out += '?';
            // Skips one byte, not the whole sequence, so a valid character right after a broken
            // lead byte is still read. A cut E2 80 at the end gives two '?'.
            ++i;
            continue;
        }
        i += std::size_t(extra) + 1;
        if (c == '\n')
        {
            // For CR LF the CR is already written and the LF adds nothing. As afterCR is now
            // false, a further LF starts a new line: CR LF LF gives two CRs.
            if (!joinsCR)
                out += '\r';
            continue;
        }
        afterCR = c == '\r';
        out += static_cast<char>(FromUnicode(c));
    }
    return out;
}

} // namespace NSPlatform

/*
 * Reads and writes single UTF-8 characters in names whose bytes may not be valid UTF-8. CharLength
 * and CharAt both rest on Decode, so they agree on where a character starts and ends. A caller can
 * walk a name by adding CharLength to its position until that returns 0. Encode goes the other
 * way, from a code point to bytes.
 */
#include "platform/draw/CNameText.h"

#include <cstdint>

namespace NSPlatform
{

namespace
{

// The code point of a whole, shortest, non-surrogate sequence at `at` and
// its length, or length 0 where none starts there.
struct SDecoded
{
    char32_t c = 0;
    // 0 marks a failed decode. The code point cannot do so, because a zero byte is a valid
    // character whose code point is 0.
    std::size_t length = 0;
};

// Requires `at` to be below s.size(), which both callers check first. E2 82 AC is traced as 0x02,
// then 0x82, then 0x20AC, with length 3.
SDecoded Decode(std::string_view s, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
    const std::uint8_t b0 = byte(at);
    if (b0 < 0x80)
        return {b0, 1};
    std::size_t length = 0;
    char32_t c = 0;
    char32_t least = 0;
    if ((b0 & 0xE0) == 0xC0)
        length = 2, c = b0 & 0x1F, least = 0x80;
    else if ((b0 & 0xF0) == 0xE0)
        length = 3, c = b0 & 0x0F, least = 0x800;
    else if ((b0 & 0xF8) == 0xF0)
        length = 4, c = b0 & 0x07, least = 0x10000;
    else
        return {};
    // Compared by subtraction, which cannot wrap because `at` is inside the name.
    if (s.size() - at < length)
        return {};
    for (std::size_t i = 1; i < length; ++i)
    {
        const std::uint8_t b = byte(at + i);
        if ((b & 0xC0) != 0x80)
            return {};
        c = (c << 6) | (b & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return {};
    return {c, length};
}

} // namespace

std::size_t CNameText::CharLength(std::string_view name, std::size_t at)
{
    if (at >= name.size())
        return 0;
    const SDecoded d = Decode(name, at);
    // At least 1 inside the name, so a walk always moves on, even over bytes that start no
    // character.
    return d.length != 0 ? d.length : 1;
}

char32_t CNameText::CharAt(std::string_view name, std::size_t at)
{
    if (at >= name.size())
        return 0;
    const SDecoded d = Decode(name, at);
    return d.length != 0 ? d.c : kReplacement;
}

std::string CNameText::Encode(char32_t c)
{
    // Replaced before the length is chosen, so a bad value comes out as EF BF BD and the last
    // branch sees at most 0x10FFFF.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = kReplacement;
    std::string out;
    if (c < 0x80)
        out += static_cast<char>(c);
    else if (c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

} // namespace NSPlatform

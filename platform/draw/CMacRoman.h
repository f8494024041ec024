#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace NSPlatform
{

// Mac Roman, the character set of every text inside the programs, and its
// conversion to Unicode at the edges (drawing, titles, clipboard, file names).
// 0xDB is the currency sign U+00A4, as in the framework's Latin-1 tables.
class CMacRoman
{
public:
    static char32_t ToUnicode(std::uint8_t c);
    // The Mac Roman byte of a code point; '?' when the set has none.
    static std::uint8_t FromUnicode(char32_t c);
    // Mac Roman bytes to UTF-8; CR line ends become LF.
    static std::string ToUtf8(std::string_view macRoman);
    // UTF-8 to Mac Roman bytes; an LF, a CR, and a CR followed by an LF each
    // become one CR (so blank lines stay); malformed sequences and characters
    // the set lacks become '?'.
    static std::string FromUtf8(std::string_view utf8);
};

} // namespace NSPlatform

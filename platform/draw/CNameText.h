#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace NSPlatform
{

// The text of a file or folder name as the file system gives it: bytes that
// are UTF-8 where the name was written so, and any bytes where it was not.
// Such a name is kept byte for byte wherever the program handles it; only
// its drawing reads characters from it. A character is one whole, shortest
// UTF-8 sequence of a code point other than a surrogate; a byte that starts
// no such sequence is a character of its own, shown as U+FFFD.
class CNameText
{
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // The bytes of the character at `at` (1 to 4; 0 at or past the end).
    static std::size_t CharLength(std::string_view name, std::size_t at);
    // The code point of the character at `at`; kReplacement for a byte that
    // starts no character, 0 at or past the end.
    static char32_t CharAt(std::string_view name, std::size_t at);
    // The UTF-8 bytes of a code point; a surrogate or a value past U+10FFFF
    // gives those of kReplacement.
    static std::string Encode(char32_t c);
};

} // namespace NSPlatform

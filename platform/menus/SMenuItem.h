#pragma once

#include <cstdint>
#include <string>

namespace NSPlatform
{

// The mark that draws as a check mark.
constexpr std::uint8_t kMenuCheckMark = 0x12;

// One item of a `CNativeMenu`, a plain value.
//   `text`:       Mac Roman. A text whose first byte is '-' is a separator;
//                 a caller that wants such a text shown puts a zero byte in
//                 front of it (a leading zero byte is never drawn).
//   `enabled`:    a disabled item is drawn grey and is never chosen.
//   `mark`:       drawn left of the text: 0 none, `kMenuCheckMark` a check
//                 mark, any other Mac Roman character as itself.
//   `commandKey`: the key that chooses the item with the command modifier
//                 (Ctrl); 0 none. Letters match in either case.
//   `style`:      face bits of the text: bold 1, italic 2, underline 4.
//   `submenuId`:  0, or the id of the menu that opens from this item; an item
//                 with a sub-menu is never chosen itself.
struct SMenuItem
{
    std::string text;
    bool enabled = true;
    std::uint8_t mark = 0;
    std::uint8_t commandKey = 0;
    std::uint8_t style = 0;
    std::int16_t submenuId = 0;

    bool IsSeparator() const { return !text.empty() && text.front() == '-'; }
};

} // namespace NSPlatform

#pragma once

#include <cstdint>

namespace NSPlatform
{

// What a menu tracking or a command-key lookup chose: the menu's id and the
// item's number in it (1 for the first item). A menu id of 0 means nothing
// was chosen.
struct SMenuChoice
{
    std::int16_t menuId = 0;
    std::uint16_t item = 0;

    bool IsNone() const { return menuId == 0; }
    // The menu id in the high word and the item number in the low word, the
    // packed form menu handlers of the event loop read.
    std::int32_t Packed() const
    {
        return static_cast<std::int32_t>((std::uint32_t(std::uint16_t(menuId)) << 16) | item);
    }
    friend bool operator==(const SMenuChoice&, const SMenuChoice&) = default;
};

} // namespace NSPlatform

#pragma once

#include <cstdint>

namespace NSPlatform
{

// A colour of three 16-bit components, 0 to 0xFFFF each. Surfaces of 16 and
// 32 bits keep only the high bits of each component.
struct SColor
{
    std::uint16_t red = 0;
    std::uint16_t green = 0;
    std::uint16_t blue = 0;

    friend bool operator==(const SColor&, const SColor&) = default;

    static SColor FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b)
    {
        return SColor{static_cast<std::uint16_t>(r * 0x101), static_cast<std::uint16_t>(g * 0x101),
                      static_cast<std::uint16_t>(b * 0x101)};
    }
    std::uint8_t RedByte() const { return static_cast<std::uint8_t>(red >> 8); }
    std::uint8_t GreenByte() const { return static_cast<std::uint8_t>(green >> 8); }
    std::uint8_t BlueByte() const { return static_cast<std::uint8_t>(blue >> 8); }
};

} // namespace NSPlatform

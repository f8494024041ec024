#pragma once

#include <cstdint>

namespace NSPlatform
{

// Our own cursor images, 16 x 16 pixels: each row a 16-bit word, the leftmost
// pixel in the most significant bit. A pixel is black where data and mask are
// set, white where only the mask is set, and not drawn where the mask is clear.
class CCursorImages
{
public:
    enum class ECursor
    {
        kArrow,
        kIBeam,
        kWatch
    };

    struct SCursorImage
    {
        std::uint16_t data[16];
        std::uint16_t mask[16];
        int hotX;
        int hotY;
    };

    static const SCursorImage& Get(ECursor cursor);
};

} // namespace NSPlatform

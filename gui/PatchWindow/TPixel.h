#pragma once

// A pixel point of window or canvas coordinates: x, then y, 16-bit signed.
// Also serves as an offset (columns, rows).
struct TPixel
{
    short x = 0;
    short y = 0;

    friend constexpr bool operator==(const TPixel&, const TPixel&) = default;
};

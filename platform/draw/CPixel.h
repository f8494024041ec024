/*
 * Converts single pixels between four surface layouts (1, 8 and 16 bits, and four bytes for any
 * other depth) and a common red, green and blue triple. A raster operation can thus read from one
 * depth and write to another without knowing either layout. The colour table matters at depth 8
 * only. Neither Read nor Write checks x or the row's length, so the caller must keep x inside the
 * row.
 */
#pragma once

#include "platform/draw/CColorTable.h"

#include <cstdint>
#include <cstring>

namespace NSPlatform
{

// Reading and writing one pixel of a row in each surface layout, as red,
// green and blue bytes. Used by the raster operations in their inner loops.
class CPixel
{
public:
    struct SRGB8
    {
        std::uint8_t r, g, b;
    };

    // Keeps the top five bits of each colour and leaves bit 15 zero: (255, 128, 0) becomes 0x7E00.
    static std::uint16_t Pack16(std::uint8_t r, std::uint8_t g, std::uint8_t b)
    {
        return static_cast<std::uint16_t>(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
    }
    // Repeats the top bits in the low ones so that the range stays full: 31 gives 255, 16 gives
    // 132, 0 gives 0. Pack16 gets the same five bits back, so a 16-bit pixel read and written
    // again keeps its colour.
    static std::uint8_t Expand5(unsigned v)
    {
        return static_cast<std::uint8_t>((v << 3) | (v >> 2));
    }
    // The weights add up to 100, so the limit stands for a grey of 128: grey 127 is dark and grey
    // 128 is not. Full red (7650) is dark, full green (15045) is light.
    static bool IsDark(std::uint8_t r, std::uint8_t g, std::uint8_t b)
    {
        return (unsigned(r) * 30 + unsigned(g) * 59 + unsigned(b) * 11) < 128 * 100;
    }

    // bit 1 = black, 0 = white for depth 1.
    static SRGB8 Read(const std::uint8_t* row, int x, int depth, const CColorTable* table)
    {
        switch (depth)
        {
        case 1:
            // The leftmost pixel is the top bit: x = 10 is byte 1, mask 0x20.
            return (row[x >> 3] & (0x80 >> (x & 7))) ? SRGB8{0, 0, 0} : SRGB8{255, 255, 255};
        case 8:
        {
            const SColor c = table ? table->Get(row[x]) : SColor{};
            return SRGB8{c.RedByte(), c.GreenByte(), c.BlueByte()};
        }
        case 16:
        {
            std::uint16_t w;
            // Copied rather than read through a cast pointer, so the row needs no 2-byte
            // alignment; the word is in the machine's byte order.
            std::memcpy(&w, row + 2 * x, 2);
            return SRGB8{Expand5((w >> 10) & 31), Expand5((w >> 5) & 31), Expand5(w & 31)};
        }
        default:
            return SRGB8{row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
        }
    }

    static void Write(std::uint8_t* row, int x, int depth, const CColorTable* table, SRGB8 c)
    {
        switch (depth)
        {
        case 1:
            // Changes one bit only; the byte's seven other pixels stay as they were.
            if (IsDark(c.r, c.g, c.b))
                row[x >> 3] |= static_cast<std::uint8_t>(0x80 >> (x & 7));
            else
                row[x >> 3] &= static_cast<std::uint8_t>(~(0x80 >> (x & 7)));
            return;
        case 8:
            row[x] = table ? table->NearestIndex(c.r, c.g, c.b) : 0;
            return;
        case 16:
        {
            const std::uint16_t w = Pack16(c.r, c.g, c.b);
            std::memcpy(row + 2 * x, &w, 2);
            return;
        }
        default:
            row[4 * x] = 0;
            row[4 * x + 1] = c.r;
            row[4 * x + 2] = c.g;
            row[4 * x + 3] = c.b;
            return;
        }
    }
};

} // namespace NSPlatform

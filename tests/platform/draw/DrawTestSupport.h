/*
 * Gives the drawing tests a canvas to draw on, named colours to compare with and a grey colour
 * table. SCanvas builds a surface, puts a port on it and fills the pixels; tests then draw through
 * the port and read back with At or Count, which go straight to the surface and so ignore the
 * port's clip and colours.
 */
#pragma once

#include "platform/draw/CPort.h"
#include "platform/draw/CSurface.h"

#include <memory>

namespace DrawTest
{
using NSPlatform::SColor;

inline const SColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};
inline const SColor kBlack{0, 0, 0};
inline const SColor kRed{0xFFFF, 0, 0};
inline const SColor kGreen{0, 0xFFFF, 0};
inline const SColor kBlue{0, 0, 0xFFFF};

// A surface and a port on it, the surface filled with one colour.
struct SCanvas
{
    // Must stay declared before the port, which is given a raw pointer to it: members are
    // destroyed in reverse order, so the port goes first.
    std::unique_ptr<NSPlatform::CSurface> surface;
    std::unique_ptr<NSPlatform::CPort> port;

    SCanvas(int w, int h, int depth = 32, SColor fill = kWhite)
    {
        surface = std::make_unique<NSPlatform::CSurface>(w, h, depth);
        Init(fill);
    }
    SCanvas(int w, int h, const NSPlatform::CColorTable& table, SColor fill = kWhite)
    {
        surface = std::make_unique<NSPlatform::CSurface>(w, h, table);
        Init(fill);
    }
    SColor At(int x, int y) const { return surface->GetPixel(x, y); }
    // Number of pixels of the colour.
    int Count(SColor c) const
    {
        int n = 0;
        for (int y = 0; y < surface->Height(); ++y)
            for (int x = 0; x < surface->Width(); ++x)
                n += surface->GetPixel(x, y) == c;
        return n;
    }

private:
    void Init(SColor fill)
    {
        port = std::make_unique<NSPlatform::CPort>(surface.get());
        for (int y = 0; y < surface->Height(); ++y)
            for (int x = 0; x < surface->Width(); ++x)
                surface->SetPixel(x, y, fill);
    }
};

// The grey table: entry 0 white, 255 black, others a ramp.
inline NSPlatform::CColorTable GreyTable()
{
    std::vector<SColor> entries(256);
    for (int i = 0; i < 256; ++i)
    {
        // Multiplying by 0x101 repeats the byte in both halves of the 16-bit channel: entry 0
        // gives 0xFFFF, entry 128 gives 127 * 0x101 = 0x7F7F and entry 255 gives 0.
        const auto v = static_cast<std::uint16_t>((255 - i) * 0x101);
        entries[std::size_t(i)] = SColor{v, v, v};
    }
    return NSPlatform::CColorTable(entries);
}
} // namespace DrawTest

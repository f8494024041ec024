/*
 * Checks a cursor image once, on construction, and packs it into resource bytes on request. ToCURS
 * tests nothing again: it relies on the constructor having admitted only three colours, a 16 x 16
 * size and a hot spot from 0 to 15.
 */
#include "tools/editor-bitmaps/CCursor.h"

#include <stdexcept>
#include <utility>

namespace NSEditorBitmaps
{

CCursor::CCursor(CImage image, int hotX, int hotY)
    : fImage(std::move(image)), fHotX(hotX), fHotY(hotY)
{
    // Tests fImage because the parameter has been moved from. The size comes first: Pixel returns
    // black outside an image, so a smaller one would pass the colour check below.
    if (fImage.Width() != kSize || fImage.Height() != kSize)
        throw std::invalid_argument("a cursor is 16 x 16 pixels");
    if (hotX < 0 || hotX >= kSize || hotY < 0 || hotY >= kSize)
        throw std::invalid_argument("a cursor's hot spot lies on it");
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
        {
            const SRgb c = fImage.Pixel(x, y);
            if (c != kBlack && c != kWhite && c != kClear)
                throw std::invalid_argument("a cursor is black, white and clear only");
        }
}

std::vector<std::uint8_t> CCursor::ToCURS() const
{
    std::vector<std::uint8_t> bytes(68, 0);
    const auto put = [&bytes](std::size_t at, unsigned word)
    {
        bytes[at] = static_cast<std::uint8_t>(word >> 8);
        bytes[at + 1] = static_cast<std::uint8_t>(word & 0xFF);
    };
    for (int y = 0; y < kSize; ++y)
    {
        unsigned data = 0;
        unsigned mask = 0;
        for (int x = 0; x < kSize; ++x)
        {
            const SRgb c = fImage.Pixel(x, y);
            const unsigned bit = 0x8000u >> x;
            if (c == kBlack)
                data |= bit;
            // White sets the mask bit alone: a row of black, white, then clear pixels gives data
            // 0x8000 and mask 0xC000.
            if (c != kClear)
                mask |= bit;
        }
        put(2 * static_cast<std::size_t>(y), data);
        put(32 + 2 * static_cast<std::size_t>(y), mask);
    }
    put(64, static_cast<unsigned>(fHotY));
    put(66, static_cast<unsigned>(fHotX));
    return bytes;
}

} // namespace NSEditorBitmaps

/*
 * Keeps the pixels in one array, row after row, and writes them out as a BMP. The drawing methods
 * all go through SetPixel, whose bounds test does the clipping, so rectangles and pasted images
 * may hang over any edge.
 */
#include "tools/editor-bitmaps/CImage.h"

#include <stdexcept>

namespace NSEditorBitmaps
{

namespace
{

// Appends the lowest byte first: 54 in 4 bytes becomes 36 00 00 00 in hex. At most 4 bytes, since
// a shift by 32 would be undefined.
void PutLE(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

} // namespace

CImage::CImage(int width, int height, SRgb fill) : fWidth(width), fHeight(height)
{
    // The upper limit also keeps the BMP sizes within 32 bits: 4096 x 4096 pixels take 50331648
    // bytes.
    if (width < 1 || width > 4096 || height < 1 || height > 4096)
        throw std::invalid_argument("image size out of range");
    fPixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

SRgb CImage::Pixel(int x, int y) const
{
    // Reading outside the image is no error and gives black, the default SRgb.
    if (x < 0 || y < 0 || x >= fWidth || y >= fHeight)
        return SRgb{};
    return fPixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(fWidth) +
                   static_cast<std::size_t>(x)];
}

void CImage::SetPixel(int x, int y, SRgb colour)
{
    if (x < 0 || y < 0 || x >= fWidth || y >= fHeight)
        return;
    fPixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(fWidth) +
            static_cast<std::size_t>(x)] = colour;
}

void CImage::FillRect(int left, int top, int right, int bottom, SRgb colour)
{
    // An empty or reversed rectangle paints nothing, as the loops never start.
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            SetPixel(x, y, colour);
}

void CImage::FrameRect(int left, int top, int right, int bottom, SRgb colour)
{
    // Needed although FillRect ignores empty rectangles: with left equal to right, the two side
    // strips below would still be one pixel wide and get painted.
    if (right <= left || bottom <= top)
        return;
    FillRect(left, top, right, top + 1, colour);
    FillRect(left, bottom - 1, right, bottom, colour);
    FillRect(left, top, left + 1, bottom, colour);
    FillRect(right - 1, top, right, bottom, colour);
}

void CImage::Paste(CImage const& source, int x, int y)
{
    for (int sy = 0; sy < source.Height(); ++sy)
        for (int sx = 0; sx < source.Width(); ++sx)
            SetPixel(x + sx, y + sy, source.Pixel(sx, sy));
}

std::vector<std::uint8_t> CImage::ToBMP24() const
{
    // Rounds the row up to a multiple of 4: a width of 5 gives 15 bytes, (15 + 3) & ~3 = 16, so
    // one byte of padding.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(fWidth) * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(fHeight);
    std::vector<std::uint8_t> out;
    out.reserve(54 + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    PutLE(out, 54 + pixelBytes, 4);
    PutLE(out, 0, 4);
    // The pixels start right after the two headers, 14 + 40 bytes.
    PutLE(out, 54, 4);
    PutLE(out, 40, 4);
    PutLE(out, static_cast<std::uint32_t>(fWidth), 4);
    // A positive height tells readers that the rows come bottom first, which the loop below must
    // match.
    PutLE(out, static_cast<std::uint32_t>(fHeight), 4);
    PutLE(out, 1, 2);
    PutLE(out, 24, 2);
    PutLE(out, 0, 4);
    PutLE(out, pixelBytes, 4);
    // Pixels per metre across, then down; 2835 is about 72 to the inch.
    PutLE(out, 2835, 4);
    PutLE(out, 2835, 4);
    PutLE(out, 0, 4);
    PutLE(out, 0, 4);
    for (int y = fHeight - 1; y >= 0; --y)
    {
        for (int x = 0; x < fWidth; ++x)
        {
            const SRgb c = Pixel(x, y);
            // BMP stores blue first.
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        for (std::uint32_t pad = static_cast<std::uint32_t>(fWidth) * 3; pad < rowBytes; ++pad)
            out.push_back(0);
    }
    return out;
}

} // namespace NSEditorBitmaps

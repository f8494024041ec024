#pragma once

#include <cstdint>
#include <vector>

namespace NSEditorBitmaps
{

// An RGB colour of 8 bits a component.
struct SRgb
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(SRgb const&, SRgb const&) = default;
};

// An image being drawn by a generator: width x height RGB pixels, row 0 at
// the top. Drawing outside the image is clipped.
class CImage
{
public:
    // 1 to 4096 pixels each way; otherwise std::invalid_argument.
    CImage(int width, int height, SRgb fill = SRgb{});

    int Width() const { return fWidth; }
    int Height() const { return fHeight; }
    SRgb Pixel(int x, int y) const;
    void SetPixel(int x, int y, SRgb colour);
    // Right and bottom are exclusive.
    void FillRect(int left, int top, int right, int bottom, SRgb colour);
    // One-pixel outline just inside the rectangle.
    void FrameRect(int left, int top, int right, int bottom, SRgb colour);
    // Copies the whole source with its top-left corner at (x, y).
    void Paste(CImage const& source, int x, int y);

    // The image as an uncompressed 24-bit BMP: the 14-byte file header, the
    // 40-byte info header, rows bottom first, each padded to 4 bytes with 0.
    std::vector<std::uint8_t> ToBMP24() const;

private:
    int fWidth;
    int fHeight;
    std::vector<SRgb> fPixels;
};

} // namespace NSEditorBitmaps

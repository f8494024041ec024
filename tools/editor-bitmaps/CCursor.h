#pragma once

#include "tools/editor-bitmaps/CImage.h"

#include <cstdint>
#include <vector>

namespace NSEditorBitmaps
{

// A 16 x 16 cursor drawn as an image: a black pixel shows black, a white one
// white, and a pixel of kClear is not drawn. The hot spot is the pixel that
// points.
class CCursor
{
public:
    static constexpr int kSize = 16;
    static constexpr SRgb kBlack{0, 0, 0};
    static constexpr SRgb kWhite{255, 255, 255};
    static constexpr SRgb kClear{255, 0, 255};

    // std::invalid_argument unless the image is 16 x 16 of black, white and
    // kClear only and the hot spot lies on it.
    CCursor(CImage image, int hotX, int hotY);

    CImage const& Image() const { return fImage; }
    int HotX() const { return fHotX; }
    int HotY() const { return fHotY; }

    // The cursor resource ("CURS", 68 bytes): 16 data rows (set where
    // black), 16 mask rows (set where drawn), each a big-endian 16-bit word
    // with the leftmost pixel in the most significant bit; then the hot
    // spot's row and column as big-endian 16-bit words.
    std::vector<std::uint8_t> ToCURS() const;

private:
    CImage fImage;
    int fHotX;
    int fHotY;
};

} // namespace NSEditorBitmaps

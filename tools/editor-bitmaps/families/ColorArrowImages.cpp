// The colour button's arrow, "VMTB" 828: a black arrow pointing down into
// the colour the button applies, outlined in white so that it reads on every
// module colour. Drawn with the key colour (the bottom-left pixel, magenta)
// transparent over the colour field, whose inner height of 14 pixels it
// leaves one pixel of below.

#include "tools/editor-bitmaps/CImageSet.h"

#include <cstddef>
#include <iterator>
#include <string_view>

namespace NSEditorBitmaps
{
namespace
{

constexpr SRgb kKey{0xFF, 0x00, 0xFF};
constexpr SRgb kInk{0x00, 0x00, 0x00};
constexpr SRgb kOutline{0xFF, 0xFF, 0xFF};

// One row a string: '#' ink, 'o' outline, '.' key.
constexpr std::string_view kArrow[] = {
    "...oooo...", //
    "...o##o...", //
    "...o##o...", //
    "...o##o...", //
    "...o##o...", //
    "oooo##oooo", //
    "o########o", //
    ".o######o.", //
    "..o####o..", //
    "...o##o...", //
    "....oo....", //
    "..........", //
};

CImage Arrow()
{
    const int width = static_cast<int>(kArrow[0].size());
    const int height = static_cast<int>(std::size(kArrow));
    CImage image(width, height, kKey);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const char code = kArrow[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            if (code == '#')
                image.SetPixel(x, y, kInk);
            else if (code == 'o')
                image.SetPixel(x, y, kOutline);
        }
    return image;
}

} // namespace

void AddColorArrowImages(CImageSet& set)
{
    set.Add("VMTB", 828, "ColorArrow", Arrow());
}

} // namespace NSEditorBitmaps

// The face of a module panel's replace button, "VMTB" 522: two arrows
// pointing opposite ways, one module swapped for another. Black ink on the
// key colour (the bottom-left pixel, magenta), drawn with the key
// transparent so the button's face shows the module's category colour.
//
// The button is 11 x 11 pixels in a one-pixel frame, so its face is 9 x 9;
// the picture is that size, the glyph centred in a one-pixel key margin.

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
constexpr int kSize = 9;

// One glyph row a string: '#' is ink. An arrow to the right over one to the
// left; the glyph is its own half-turn.
constexpr std::string_view kSwap[] = {
    ".....#.", //
    "#######", //
    ".....#.", //
    ".......", //
    ".#.....", //
    "#######", //
    ".#.....", //
};

CImage Swap()
{
    CImage image(kSize, kSize, kKey);
    for (std::size_t y = 0; y < std::size(kSwap); ++y)
        for (std::size_t x = 0; x < kSwap[y].size(); ++x)
            if (kSwap[y][x] == '#')
                image.SetPixel(1 + static_cast<int>(x), 1 + static_cast<int>(y), kInk);
    return image;
}

} // namespace

void AddReplaceButtonImages(CImageSet& set)
{
    set.Add("VMTB", 522, "ReplaceButton", Swap());
}

} // namespace NSEditorBitmaps

// The drum synthesizer panel's on/off face: a power sign, 7 x 7 pixels, in
// black on the key colour (the bottom-left pixel, magenta), drawn with the
// key transparent on the framed check button.

#include "tools/editor-bitmaps/CImageSet.h"

namespace NSEditorBitmaps
{
namespace
{

constexpr SRgb kKey{0xFF, 0x00, 0xFF};
constexpr SRgb kInk{0x00, 0x00, 0x00};

CImage PowerSign()
{
    CImage image(7, 7, kKey);
    // A ring about the centre (3, 4), open at the top where the stroke enters.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x)
        {
            const int dx = x - 3, dy = y - 4;
            const int d = dx * dx + dy * dy;
            if (d >= 5 && d <= 10 && !(dy < 0 && dx >= -1 && dx <= 1))
                image.SetPixel(x, y, kInk);
        }
    image.FillRect(3, 0, 4, 4, kInk);
    // The key colour stays in the bottom-left corner.
    image.SetPixel(0, 6, kKey);
    return image;
}

} // namespace

void AddDrumImages(CImageSet& set)
{
    set.Add("VMTB", 539, "DrumOnOff", PowerSign());
}

} // namespace NSEditorBitmaps

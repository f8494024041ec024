// The panel lights' images, drawn opaque on the panel: the green light (7 by
// 7, a round lamp on the module grey) and the sequencer light (12 by 6, a
// framed bar), each lit and unlit.

#include "tools/editor-bitmaps/CImageSet.h"

namespace NSEditorBitmaps
{
namespace
{

constexpr SRgb kModuleGrey{0xBF, 0xBF, 0xBF};
constexpr SRgb kRim{0x20, 0x20, 0x20};
constexpr SRgb kLit{0x20, 0xF0, 0x20};
constexpr SRgb kLitCentre{0xC0, 0xFF, 0xC0};
constexpr SRgb kUnlit{0x10, 0x50, 0x10};

CImage Lamp(bool lit)
{
    CImage image(7, 7, kModuleGrey);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x)
        {
            const int dx = x - 3, dy = y - 3;
            const int d = dx * dx + dy * dy;
            if (d <= 10)
                image.SetPixel(x, y, kRim);
            if (d <= 5)
                image.SetPixel(x, y, lit ? kLit : kUnlit);
        }
    if (lit)
        image.SetPixel(3, 3, kLitCentre);
    return image;
}

CImage Bar(bool lit)
{
    CImage image(12, 6, kRim);
    image.FillRect(1, 1, 11, 5, lit ? kLit : kUnlit);
    if (lit)
        image.FillRect(2, 2, 10, 3, kLitCentre);
    return image;
}

} // namespace

void AddLedImages(CImageSet& set)
{
    set.Add("VMTB", 212, "green light lit", Lamp(true));
    set.Add("VMTB", 217, "green light unlit", Lamp(false));
    set.Add("VMTB", 234, "sequencer light unlit", Bar(false));
    set.Add("VMTB", 235, "sequencer light lit", Bar(true));
}

} // namespace NSEditorBitmaps

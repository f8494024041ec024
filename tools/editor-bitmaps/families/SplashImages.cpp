// The splash and about picture ("VMTB" 317): 400 x 240, a dark instrument
// front with the program's name in large square letters, a row of module
// panels with knobs and jacks below it, and two cables across them.

#include "tools/editor-bitmaps/CImageSet.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace NSEditorBitmaps
{
namespace
{

constexpr int kWidth = 400;
constexpr int kHeight = 240;

// Letters of 5 x 7 cells, one row a string, '#' for a lit cell.
using TGlyph = std::array<std::string_view, 7>;

// The match is case-sensitive and covers just the letters of the title. Any other character gives
// a blank glyph, so DrawText paints nothing for it but still moves on by one letter.
TGlyph Glyph(char c)
{
    switch (c)
    {
    case 'Q':
        return {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"};
    case '5':
        return {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "};
    case 'E':
        return {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"};
    case 'd':
        return {"    #", "    #", " ####", "#   #", "#   #", "#   #", " ####"};
    case 'i':
        return {"  #  ", "     ", " ##  ", "  #  ", "  #  ", "  #  ", " ### "};
    case 't':
        return {" #   ", " #   ", "#### ", " #   ", " #   ", " #  #", "  ## "};
    default:
        return {"     ", "     ", "     ", "     ", "     ", "     ", "     "};
    }
}

// Each letter takes 6 cells, five of glyph and one of gap, so "Q5Edit" at cell 9 is 6 x 54 - 9 =
// 315 pixels wide, from x 38 to 352.
void DrawText(CImage& image, std::string_view text, int x, int y, int cell, SRgb colour,
              SRgb shadow)
{
    for (char c : text)
    {
        const TGlyph glyph = Glyph(c);
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (glyph[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] == '#')
                {
                    const int left = x + col * cell;
                    const int top = y + row * cell;
                    // The shadow reaches right and down, onto cells this loop visits later, so a
                    // lit neighbour paints over it and it stays only where no lit cell follows.
                    image.FillRect(left + 2, top + 2, left + cell + 2, top + cell + 2, shadow);
                    image.FillRect(left, top, left + cell, top + cell, colour);
                }
        x += 6 * cell;
    }
}

void Disc(CImage& image, int cx, int cy, int radius, SRgb colour)
{
    // Radius 1 gives a plus of five pixels, the brush of Cable. Nothing is clipped here, so
    // callers keep the centre at least a radius from the picture's edge.
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x)
            if (x * x + y * y <= radius * radius)
                image.SetPixel(cx + x, cy + y, colour);
}

// A sagging cable from (x0, y0) to (x1, y1), 3 pixels thick.
void Cable(CImage& image, int x0, int y0, int x1, int y1, int sag, SRgb colour)
{
    // The two ends must differ, because steps is the divisor of t.
    const int steps = std::abs(x1 - x0) + std::abs(y1 - y0);
    for (int i = 0; i <= steps; ++i)
    {
        const double t = static_cast<double>(i) / steps;
        // A parabola: 0 at both ends and sag at t = 0.5. The long cable, sag 34 from y 198, is
        // lowest at 232.
        const double dip = 4.0 * sag * t * (1.0 - t);
        const int x = x0 + static_cast<int>((x1 - x0) * t);
        const int y = y0 + static_cast<int>((y1 - y0) * t + dip);
        Disc(image, x, y, 1, colour);
    }
}

void ModulePanel(CImage& image, int left, int top, int width, SRgb face)
{
    constexpr SRgb kEdge{30, 30, 34};
    constexpr SRgb kKnob{20, 20, 22};
    constexpr SRgb kKnobMark{230, 230, 230};
    constexpr SRgb kJack{200, 40, 40};
    const int bottom = top + 60;
    image.FillRect(left, top, left + width, bottom, face);
    image.FrameRect(left, top, left + width, bottom, kEdge);
    // The test keeps a knob of radius 9 clear of the right frame. A panel 84 wide at left 20 gets
    // knobs at 36, 64 and 92; the next, 120, fails.
    for (int x = left + 16; x + 10 < left + width; x += 28)
    {
        Disc(image, x, top + 22, 9, kKnob);
        image.FillRect(x, top + 14, x + 1, top + 22, kKnobMark);
    }
    Disc(image, left + width - 10, top + 48, 4, kJack);
    Disc(image, left + 10, top + 48, 4, SRgb{40, 90, 200});
}

CImage Splash()
{
    constexpr SRgb kTop{24, 26, 34};
    constexpr SRgb kBottom{56, 60, 74};
    CImage image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
    {
        // Dividing by kHeight - 1 makes the last row exactly kBottom. Red in row 120 is 24 + 32 *
        // 120 / 239 = 40.
        const auto mix = [y](std::uint8_t a, std::uint8_t b)
        { return static_cast<std::uint8_t>(a + (b - a) * y / (kHeight - 1)); };
        image.FillRect(
            0, y, kWidth, y + 1,
            SRgb{mix(kTop.r, kBottom.r), mix(kTop.g, kBottom.g), mix(kTop.b, kBottom.b)});
    }
    image.FrameRect(0, 0, kWidth, kHeight, SRgb{120, 124, 140});

    DrawText(image, "Q5Edit", 38, 28, 9, SRgb{236, 112, 36}, SRgb{10, 10, 12});

    const SRgb faces[] = {{150, 154, 160}, {170, 160, 140}, {140, 156, 150}, {160, 150, 164}};
    int left = 20;
    for (int i = 0; i < 4; ++i)
    {
        ModulePanel(image, left, 150, 84, faces[i]);
        left += 92;
    }
    // The ends are jack centres worked out by hand from ModulePanel: y = 150 + 48, x = 20 + 84 -
    // 10 = 94 and 112 + 10 = 122. Moving a panel or a jack means changing these numbers too. The
    // cables come after the panels so that they lie over them.
    Cable(image, 94, 198, 122, 198, 20, SRgb{200, 40, 40});
    Cable(image, 30, 198, 306, 198, 34, SRgb{40, 90, 200});
    return image;
}

} // namespace

void AddSplashImages(CImageSet& set)
{
    set.Add("VMTB", 317, "splash and about picture", Splash());
}

} // namespace NSEditorBitmaps

/*
 * Draws a program's square icon directly at the size asked for, working out each measure from that
 * size instead of scaling a finished picture. Draw paints in layers, each over the last: a
 * vertical gradient, the letters "Q5" with their shadow, an emblem in the space left below, and
 * the frame. The program chooses the emblem, either three knobs with a cable or a downward arrow.
 * The helpers keep no state and share only the image they paint on and the colours.
 */
#include "tools/editor-bitmaps/icons/CAppIcon.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace NSEditorBitmaps
{
namespace
{

// Letters of 5 x 7 cells, one row a string, '#' for a lit cell.
constexpr std::array<std::string_view, 7> kGlyphQ = {" ### ", "#   #", "#   #", "#   #",
                                                     "# # #", "#  # ", " ## #"};
constexpr std::array<std::string_view, 7> kGlyph5 = {"#####", "#    ", "#### ", "    #",
                                                     "    #", "#   #", " ### "};

// Several of these shades are repeated by value in SplashImages.cpp, so a change here alone makes
// the icon and the splash picture differ.
constexpr SRgb kTop{24, 26, 34};
constexpr SRgb kBottom{56, 60, 74};
constexpr SRgb kFrame{120, 124, 140};
constexpr SRgb kLetters{236, 112, 36};
constexpr SRgb kShadow{10, 10, 12};
constexpr SRgb kKnob{20, 20, 22};
constexpr SRgb kKnobRim{150, 154, 160};
constexpr SRgb kKnobMark{230, 230, 230};
constexpr SRgb kCable{40, 90, 200};
constexpr SRgb kArrow{60, 190, 90};

void Glyph(CImage& image, std::array<std::string_view, 7> const& glyph, int x, int y, int cell,
           int shadow)
{
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
            if (glyph[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] == '#')
            {
                const int left = x + col * cell;
                const int top = y + row * cell;
                // Draw passes a shadow no larger than a cell, so it touches only this cell and
                // those to the right and below, which come later and cover it where lit.
                image.FillRect(left + shadow, top + shadow, left + cell + shadow,
                               top + cell + shadow, kShadow);
                image.FillRect(left, top, left + cell, top + cell, kLetters);
            }
}

void Disc(CImage& image, int cx, int cy, int radius, SRgb colour)
{
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x)
            if (x * x + y * y <= radius * radius)
                image.SetPixel(cx + x, cy + y, colour);
}

// A sagging cable from (x0, y) to (x1, y), `thickness` pixels across.
void Cable(CImage& image, int x0, int x1, int y, int sag, int thickness)
{
    // One column a step, so the line has no gaps across; x1 must be greater than x0, as steps is a
    // divisor.
    const int steps = x1 - x0;
    for (int i = 0; i <= steps; ++i)
    {
        const double t = static_cast<double>(i) / steps;
        const int dip = static_cast<int>(4.0 * sag * t * (1.0 - t));
        // A thickness of 1 gives radius 0, a single pixel, which keeps the cable thin at size 16.
        Disc(image, x0 + i, y + dip, thickness / 2, kCable);
    }
}

void Knobs(CImage& image, int size, int centreY)
{
    const int radius = size / 12;
    for (int i = 0; i < 3; ++i)
    {
        // Centres lie at 1/6, 3/6 and 5/6 of the width: 42, 128 and 213 at size 256.
        const int cx = size * (2 * i + 1) / 6;
        Disc(image, cx, centreY, radius + 1, kKnobRim);
        Disc(image, cx, centreY, radius, kKnob);
        image.FillRect(cx, centreY - radius, cx + 1 + size / 96, centreY, kKnobMark);
    }
    Cable(image, size / 6, size * 5 / 6, centreY + radius + 2, size / 10, size / 32 + 1);
}

// A downward arrow: a shaft and a head, centred across the picture.
void Arrow(CImage& image, int size, int top, int bottom)
{
    const int cx = size / 2;
    const int shaft = size / 16 + 1;
    const int headTop = top + (bottom - top) / 2;
    image.FillRect(cx - shaft, top, cx + shaft, headTop, kArrow);
    // The half width equals the head's height and shrinks by one a row, giving 45 degree sides. At
    // size 16 the head starts at row 12 with bottom 15, so its rows are 6, 4 and 2 pixels wide.
    const int half = (bottom - headTop);
    for (int y = headTop; y < bottom; ++y)
    {
        const int w = half - (y - headTop);
        image.FillRect(cx - w, y, cx + w, y + 1, kArrow);
    }
}

} // namespace

CImage CAppIcon::Draw(EProgram program, int size)
{
    // The lower limit also keeps the letters visible: cell is 1 at size 16 but would be 0 at 14.
    if (size < 16 || size > 1024)
        throw std::invalid_argument("icon size out of range");
    CImage image(size, size);
    for (int y = 0; y < size; ++y)
    {
        const auto mix = [y, size](std::uint8_t a, std::uint8_t b)
        { return static_cast<std::uint8_t>(a + (b - a) * y / (size - 1)); };
        image.FillRect(
            0, y, size, y + 1,
            SRgb{mix(kTop.r, kBottom.r), mix(kTop.g, kBottom.g), mix(kTop.b, kBottom.b)});
    }

    // "Q5" across the upper part: 11 cells wide, 7 high.
    const int cell = size * 3 / 4 / 11;
    const int shadow = cell / 4 + 1;
    const int left = (size - 11 * cell) / 2;
    const int top = size / 10;
    Glyph(image, kGlyphQ, left, top, cell, shadow);
    Glyph(image, kGlyph5, left + 6 * cell, top, cell, shadow);

    // The shadow counts as part of the letters, so the emblem is placed under it. Size 256 gives
    // cell 17, shadow 5 and top 25, hence 25 + 119 + 5 = 149.
    const int below = top + 7 * cell + shadow;
    switch (program)
    {
    case EProgram::kEditor:
        Knobs(image, size, below + (size - below) * 2 / 5);
        break;
    case EProgram::kUpdater:
        Arrow(image, size, below + size / 24, size - size / 12);
        break;
    }
    // Last, so that nothing drawn at the smallest sizes covers it.
    image.FrameRect(0, 0, size, size, kFrame);
    return image;
}

} // namespace NSEditorBitmaps

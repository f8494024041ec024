// The faces of the browser bar's two small buttons, 20 x 12 pixels each:
// "VMTB" 318, Up (to the folder that holds the one shown), an arrow pointing
// up; "VMTB" 319, Rescan (read the folder again), two arrows turning round.
// Black ink on the key colour (the bottom-left pixel, magenta), drawn with
// the key transparent on the framed push button.
//
// The button is as large as its face and draws the face from its top-left
// corner inside a one-pixel frame, so only the face's top-left 18 x 10
// pixels show; the glyphs are centred there, and everything else, the whole
// left column included, is key (the transparent copy takes its key from the
// bottom-left pixel of the part it draws).

#include "tools/editor-bitmaps/CImageSet.h"

#include <string_view>

namespace NSEditorBitmaps
{
namespace
{

constexpr SRgb kKey{0xFF, 0x00, 0xFF};
constexpr SRgb kInk{0x00, 0x00, 0x00};
constexpr int kWidth = 20;
constexpr int kHeight = 12;
constexpr int kShownWidth = kWidth - 2;
constexpr int kShownHeight = kHeight - 2;

// One glyph row a string: '#' is ink, anything else key.
template <std::size_t N> CImage Face(std::string_view const (&rows)[N])
{
    CImage image(kWidth, kHeight, kKey);
    const int glyphWidth = static_cast<int>(rows[0].size());
    const int left = (kShownWidth - glyphWidth) / 2;
    const int top = (kShownHeight - static_cast<int>(N)) / 2;
    for (std::size_t y = 0; y < N; ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == '#')
                image.SetPixel(left + static_cast<int>(x), top + static_cast<int>(y), kInk);
    return image;
}

// A head of four rows over a stem of four, both even-wide so that the arrow
// sits on the middle of the shown part.
constexpr std::string_view kUp[] = {
    "...##...", //
    "..####..", //
    ".######.", //
    "########", //
    "...##...", //
    "...##...", //
    "...##...", //
    "...##...", //
};

// Two arcs round a ring, each ending in a head that points along the turn
// (clockwise): the upper one down on the right, the lower one up on the left,
// each tip a pixel clear of the other arc. The glyph is its own half-turn.
constexpr std::string_view kRescan[] = {
    ".....####.....", //
    "..#.#....##...", //
    ".###.......#..", //
    "#####......#..", //
    "..#......#####", //
    "..#.......###.", //
    "...##....#.#..", //
    ".....####.....", //
};

} // namespace

void AddBrowserButtonImages(CImageSet& set)
{
    set.Add("VMTB", 318, "browser Up", Face(kUp));
    set.Add("VMTB", 319, "browser Rescan", Face(kRescan));
}

} // namespace NSEditorBitmaps

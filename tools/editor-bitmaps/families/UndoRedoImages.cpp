// The faces of the main toolbar's undo/redo control, one per half and
// state, 23 x 16 pixels each: "VMTB" 526 undo lit, 527 redo lit, 528 undo
// unlit, 529 redo unlit. A hooked arrow, turning back to the left for undo
// and its mirror image for redo; black ink while the half is lit, grey while
// it is not. The key colour (magenta, the bottom-left pixel) is transparent
// on the framed button.
//
// The button draws the face from its top-left corner inside a one-pixel
// frame, so only the face's top-left 21 x 14 pixels show; the glyph is
// centred there.

#include "tools/editor-bitmaps/CImageSet.h"

#include <string_view>

namespace NSEditorBitmaps
{
namespace
{

constexpr SRgb kKey{0xFF, 0x00, 0xFF};
constexpr SRgb kLitInk{0x00, 0x00, 0x00};
constexpr SRgb kUnlitInk{0x80, 0x80, 0x80};
constexpr int kWidth = 23;
constexpr int kHeight = 16;
constexpr int kShownWidth = kWidth - 2;
constexpr int kShownHeight = kHeight - 2;

// The undo arrow: a head pointing left on a shaft that bends down and back.
constexpr std::string_view kUndo[] = {
    "....#..........", //
    "...##..........", //
    "..###########..", //
    ".#############.", //
    "..###########.#", //
    "...##.......###", //
    "....#........##", //
    "............###", //
    "...........###.", //
    "......#######..", //
};

// The glyph, mirrored left to right for redo.
CImage Face(bool redo, SRgb ink)
{
    CImage image(kWidth, kHeight, kKey);
    constexpr std::size_t kRows = sizeof(kUndo) / sizeof(kUndo[0]);
    const int glyphWidth = static_cast<int>(kUndo[0].size());
    const int left = (kShownWidth - glyphWidth) / 2;
    const int top = (kShownHeight - static_cast<int>(kRows)) / 2;
    for (std::size_t y = 0; y < kRows; ++y)
        for (int x = 0; x < glyphWidth; ++x)
        {
            const int from = redo ? glyphWidth - 1 - x : x;
            if (kUndo[y][static_cast<std::size_t>(from)] == '#')
                image.SetPixel(left + x, top + static_cast<int>(y), ink);
        }
    return image;
}

} // namespace

void AddUndoRedoImages(CImageSet& set)
{
    set.Add("VMTB", 526, "undo lit", Face(false, kLitInk));
    set.Add("VMTB", 527, "redo lit", Face(true, kLitInk));
    set.Add("VMTB", 528, "undo unlit", Face(false, kUnlitInk));
    set.Add("VMTB", 529, "redo unlit", Face(true, kUnlitInk));
}

} // namespace NSEditorBitmaps

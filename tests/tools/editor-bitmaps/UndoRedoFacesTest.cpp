// The main toolbar's undo/redo faces (526 to 529) as the generator makes
// them: 23 x 16 pixels, the key colour and one ink, black while lit and grey
// while not, the glyph inside the part the framed button shows, the same
// arrow for both states and mirrored for redo.

#include "tools/editor-bitmaps/CImage.h"
#include "tools/editor-bitmaps/CImageSet.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{

using NSEditorBitmaps::CImage;
using NSEditorBitmaps::SRgb;

constexpr int kWidth = 23;
constexpr int kHeight = 16;
constexpr SRgb kKey{0xFF, 0x00, 0xFF};
constexpr SRgb kBlack{0x00, 0x00, 0x00};
constexpr SRgb kGrey{0x80, 0x80, 0x80};

CImage const& Face(int id)
{
    static const NSEditorBitmaps::CImageSet set = NSEditorBitmaps::MakeAllImages();
    for (NSEditorBitmaps::SEditorImage const& image : set.Images())
        if (image.fType == "VMTB" && image.fId == id)
            return image.fImage;
    throw std::invalid_argument("no face " + std::to_string(id));
}

TEST(UndoRedoFaces, EachIsOneArrowInItsStatesInkMirroredForRedo)
{
    struct SCase
    {
        int id;
        SRgb ink;
        bool redo;
    };
    const SCase cases[] = {
        {526, kBlack, false}, {527, kBlack, true}, {528, kGrey, false}, {529, kGrey, true}};
    CImage const& undo = Face(526);
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.id);
        CImage const& face = Face(t.id);
        ASSERT_EQ(face.Width(), kWidth);
        ASSERT_EQ(face.Height(), kHeight);
        int inked = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
            {
                const SRgb c = face.Pixel(x, y);
                ASSERT_TRUE(c == kKey || c == t.ink) << x << "," << y;
                const bool ink = c == t.ink;
                inked += ink ? 1 : 0;
                // The button's frame leaves the top-left 21 x 14 pixels; the
                // left column, where the key is taken from, holds none.
                if (ink)
                {
                    EXPECT_GT(x, 0);
                    EXPECT_LT(x, kWidth - 2);
                    EXPECT_LT(y, kHeight - 2);
                }
                // The same arrow in every face; redo's mirrored in the
                // shown part.
                const int ux = t.redo ? kWidth - 3 - x : x;
                if (ux >= 0 && ux < kWidth)
                {
                    EXPECT_EQ(ink, undo.Pixel(ux, y) == kBlack) << x << "," << y;
                }
            }
        EXPECT_GE(inked, 40);
    }
}

} // namespace

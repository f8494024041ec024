// The cursors of the knob drags, "CURS" 134 and 136: an arrow pointing with
// its tip at the hot spot (1, 1), carrying a small knob page at its lower
// right. 136, the drag over no drop target: the page is an open, dotted
// frame. 134, the drag over a target that takes the drop: the page is solid,
// with a plus sign in it.

#include "tools/editor-bitmaps/CImageSet.h"

namespace NSEditorBitmaps
{
namespace
{

constexpr int kHot = 1;

// The arrow: a right triangle from the tip down and to the right, black
// edges, white inside, on a clear field.
CImage Arrow()
{
    CImage image(CCursor::kSize, CCursor::kSize, CCursor::kClear);
    for (int row = 0; row < 10; ++row)
    {
        const int y = kHot + row;
        image.FillRect(kHot, y, kHot + row + 1, y + 1, CCursor::kWhite);
        image.SetPixel(kHot, y, CCursor::kBlack);
        image.SetPixel(kHot + row, y, CCursor::kBlack);
    }
    image.FillRect(kHot, kHot + 9, kHot + 10, kHot + 10, CCursor::kBlack);
    return image;
}

// The page carried: its frame from (8, 8) to (16, 16), white inside and a
// white border around it so that it stands out on any ground.
constexpr int kPage = 8;

CImage NoTarget()
{
    CImage image = Arrow();
    image.FillRect(kPage - 1, kPage - 1, CCursor::kSize, CCursor::kSize, CCursor::kWhite);
    for (int i = kPage; i < CCursor::kSize; i += 2)
    {
        image.SetPixel(i, kPage, CCursor::kBlack);
        image.SetPixel(i, CCursor::kSize - 1, CCursor::kBlack);
        image.SetPixel(kPage, i, CCursor::kBlack);
        image.SetPixel(CCursor::kSize - 1, i, CCursor::kBlack);
    }
    return image;
}

CImage OverTarget()
{
    CImage image = Arrow();
    image.FillRect(kPage - 1, kPage - 1, CCursor::kSize, CCursor::kSize, CCursor::kWhite);
    image.FillRect(kPage, kPage, CCursor::kSize, CCursor::kSize, CCursor::kBlack);
    const int middle = (kPage + CCursor::kSize) / 2;
    image.FillRect(kPage + 2, middle - 1, CCursor::kSize - 2, middle + 1, CCursor::kWhite);
    image.FillRect(middle - 1, kPage + 2, middle + 1, CCursor::kSize - 2, CCursor::kWhite);
    return image;
}

} // namespace

void AddDragCursorImages(CImageSet& set)
{
    set.AddCursor(134, "knob drag over a target", CCursor(OverTarget(), kHot, kHot));
    set.AddCursor(136, "knob drag", CCursor(NoTarget(), kHot, kHot));
}

} // namespace NSEditorBitmaps

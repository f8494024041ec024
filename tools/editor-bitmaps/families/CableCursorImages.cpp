// The cursors of a cable drag: a plug whose tip is the hot spot (1, 1), with
// a mark at its lower right telling what the release does. 128: a new cable
// over no connector that takes it (a plain plug); 129: a new cable over a
// connector it joins (a plus); 130: a moved cable end over no connector (a
// cross: the end comes off, or nothing); 131: a moved cable end over a
// connector that takes it (an arrow); 135: a cable drag away from the canvas
// (an open, dotted frame).

#include "tools/editor-bitmaps/CImageSet.h"

namespace NSEditorBitmaps
{
namespace
{

constexpr int kHot = 1;
constexpr int kMark = 8;

// The plug: a short thick diagonal from the tip, black edged, on a clear
// field.
CImage Plug()
{
    CImage image(CCursor::kSize, CCursor::kSize, CCursor::kClear);
    for (int i = 0; i < 7; ++i)
    {
        const int p = kHot + i;
        image.FillRect(p, p, p + 3, p + 3, CCursor::kBlack);
    }
    for (int i = 1; i < 6; ++i)
        image.SetPixel(kHot + i + 1, kHot + i + 1, CCursor::kWhite);
    return image;
}

// The mark's field: white with a black frame, at the lower right.
CImage WithField()
{
    CImage image = Plug();
    image.FillRect(kMark, kMark, CCursor::kSize, CCursor::kSize, CCursor::kWhite);
    image.FrameRect(kMark, kMark, CCursor::kSize, CCursor::kSize, CCursor::kBlack);
    return image;
}

CImage Plus()
{
    CImage image = WithField();
    const int middle = (kMark + CCursor::kSize) / 2;
    image.FillRect(kMark + 2, middle - 1, CCursor::kSize - 2, middle + 1, CCursor::kBlack);
    image.FillRect(middle - 1, kMark + 2, middle + 1, CCursor::kSize - 2, CCursor::kBlack);
    return image;
}

CImage Cross()
{
    CImage image = WithField();
    for (int i = 2; i < CCursor::kSize - kMark - 2; ++i)
    {
        image.SetPixel(kMark + i, kMark + i, CCursor::kBlack);
        image.SetPixel(CCursor::kSize - 1 - i, kMark + i, CCursor::kBlack);
    }
    return image;
}

CImage Arrow()
{
    CImage image = WithField();
    const int middle = (kMark + CCursor::kSize) / 2;
    image.FillRect(kMark + 2, middle, CCursor::kSize - 2, middle + 1, CCursor::kBlack);
    for (int i = 0; i < 3; ++i)
        image.FillRect(CCursor::kSize - 4 - i, middle - i, CCursor::kSize - 3 - i, middle + i + 1,
                       CCursor::kBlack);
    return image;
}

CImage Away()
{
    CImage image = Plug();
    image.FillRect(kMark - 1, kMark - 1, CCursor::kSize, CCursor::kSize, CCursor::kWhite);
    for (int i = kMark; i < CCursor::kSize; i += 2)
    {
        image.SetPixel(i, kMark, CCursor::kBlack);
        image.SetPixel(i, CCursor::kSize - 1, CCursor::kBlack);
        image.SetPixel(kMark, i, CCursor::kBlack);
        image.SetPixel(CCursor::kSize - 1, i, CCursor::kBlack);
    }
    return image;
}

} // namespace

void AddCableCursorImages(CImageSet& set)
{
    set.AddCursor(128, "new cable", CCursor(Plug(), kHot, kHot));
    set.AddCursor(129, "new cable over a connector", CCursor(Plus(), kHot, kHot));
    set.AddCursor(130, "moved cable end", CCursor(Cross(), kHot, kHot));
    set.AddCursor(131, "moved cable end over a connector", CCursor(Arrow(), kHot, kHot));
    set.AddCursor(135, "cable drag off the canvas", CCursor(Away(), kHot, kHot));
}

} // namespace NSEditorBitmaps

// The cursor over the bar between a patch window's two areas, "CURS" 133: a
// short horizontal bar with an arrow up from it and an arrow down, the hot
// spot at the bar's middle (7, 7); black strokes with a white rim, on a clear
// field.

#include "tools/editor-bitmaps/CImageSet.h"

namespace NSEditorBitmaps
{
namespace
{

constexpr int kHotX = 7;
constexpr int kHotY = 7;

CImage Splitter()
{
    CImage strokes(CCursor::kSize, CCursor::kSize, CCursor::kClear);
    // The bar, two rows through the hot spot.
    strokes.FillRect(1, kHotY, CCursor::kSize - 1, kHotY + 2, CCursor::kBlack);
    // The stems, two columns wide, and the heads widening away from the tips.
    strokes.FillRect(kHotX, 2, kHotX + 2, kHotY - 1, CCursor::kBlack);
    strokes.FillRect(kHotX, kHotY + 3, kHotX + 2, CCursor::kSize - 2, CCursor::kBlack);
    for (int step = 0; step < 3; ++step)
    {
        strokes.FillRect(kHotX - step, 2 + step, kHotX + 2 + step, 3 + step, CCursor::kBlack);
        const int down = CCursor::kSize - 3 - step;
        strokes.FillRect(kHotX - step, down, kHotX + 2 + step, down + 1, CCursor::kBlack);
    }
    // The rim: every clear pixel next to a stroke turns white.
    CImage image = strokes;
    for (int y = 0; y < CCursor::kSize; ++y)
        for (int x = 0; x < CCursor::kSize; ++x)
        {
            if (strokes.Pixel(x, y) != CCursor::kClear)
                continue;
            bool nearStroke = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < CCursor::kSize && ny < CCursor::kSize &&
                        strokes.Pixel(nx, ny) == CCursor::kBlack)
                        nearStroke = true;
                }
            if (nearStroke)
                image.SetPixel(x, y, CCursor::kWhite);
        }
    return image;
}

} // namespace

void AddSplitterCursorImages(CImageSet& set)
{
    set.AddCursor(133, "splitter", CCursor(Splitter(), kHotX, kHotY));
}

} // namespace NSEditorBitmaps

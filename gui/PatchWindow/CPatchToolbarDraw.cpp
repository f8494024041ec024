/*
 * Paints the toolbar's own surface: a filled band, a white line above, a dark grey one below, and
 * the fixed captions. The fill comes first because it covers the whole inner rectangle and would
 * wipe out the lines and text. Without a mother window nothing is drawn.
 */
#include "gui/PatchWindow/CPatchToolbar.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/Color.h"
#include "gui/Font.h"

using namespace NSVostrane;

namespace
{

struct SCaption
{
    s16 fX;
    s16 fY; // the baseline
    char const* fText;
};

constexpr SCaption kCaptions[] = {
    {3, 11, "Patch"},   {3, 19, "Name"},        {211, 11, "Voice"},
    {212, 19, "Mode"},  {297, 15, "Variation"}, {488, 11, "Patch"},
    {488, 19, "Level"}, {561, 11, "Visible"},   {560, 19, "Cables"},
};

// The band's two edge lines, in window rows.
constexpr s16 kTopLine = 0;
constexpr s16 kBottomLine = 24;

} // namespace

void CPatchToolbar::DrawExceptSubViews()
{
    if (GetMotherWindow() == nullptr)
        return;
    const CLocalRect inner = GetInnerRect();
    CCanvas canvas(GetCanvasSpec());
    canvas.DrawRect(&inner, Color::kToolbarBack);
    // The lines end one pixel short of the right edge: an inner rectangle from 0 to 600 gives 599.
    const s16 right = static_cast<s16>(inner.fRight - 1);
    canvas.DrawHorizontalLine(inner.fLeft, kTopLine, right, CRGBColor::kWhite);
    canvas.DrawHorizontalLine(inner.fLeft, kBottomLine, right, CRGBColor::kDarkGray);
    for (SCaption const& caption : kCaptions)
        canvas.DrawText(caption.fX, caption.fY, caption.fText, Font::kTBWindowFontSml,
                        CRGBColor::kBlack);
}

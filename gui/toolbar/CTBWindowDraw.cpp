// The toolbar's face: the back view, the edge lines of the top row and the
// captions of its controls.

#include "gui/toolbar/CTBWindow.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "gui/Font.h"

using NSVostrane::CRGBColor;
using NSVostrane::s16;

namespace
{

struct SCaption
{
    s16 fX;
    s16 fY; // the baseline
    char const* fText;
    bool fLarge;
};

constexpr SCaption kCaptions[] = {
    {4, 13, "Perf", false},
    {4, 21, "Name", false},
    {140, 13, "Master", false},
    {140, 21, "Clock", false},
    {629, 38, "Patch Load", false},
    {617, 51, "Cycles", false},
    {655, 51, "Memory", false},
    {598, 68, "VA", true},
    {600, 85, "FX", true},
    {536, 38, "Undo/Redo", false},
    {532, 71, "Module Color", false},
    {838, 38, "Morph Groups", false},
};

// The top row's lower edge: what a folded toolbar shows ends there.
constexpr s16 kTopLine = 0;
constexpr s16 kShadowLine = 25;
constexpr s16 kEdgeLine = 26;

} // namespace

void CTBWindow::Draw()
{
    NSVostrane::CApplicationToolbar::Draw();
    if (fBackView == nullptr)
        return;
    const NSVostrane::CLocalRect inner = GetInnerRect();
    const s16 right = static_cast<s16>(inner.fRight - 1);
    NSVostrane::CCanvas canvas(GetCanvasSpec());
    canvas.DrawHorizontalLine(inner.fLeft, kTopLine, right, CRGBColor::kWhite);
    canvas.DrawHorizontalLine(inner.fLeft, kShadowLine, right, CRGBColor::kDarkGray);
    canvas.DrawHorizontalLine(inner.fLeft, kEdgeLine, right, CRGBColor::kBlack);
    for (SCaption const& caption : kCaptions)
        canvas.DrawText(caption.fX, caption.fY, caption.fText,
                        caption.fLarge ? Font::kTBWindowFont : Font::kTBWindowFontSml,
                        CRGBColor::kBlack);
}

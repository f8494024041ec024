/*
 * Paints a separator bar in two layers: bevel lines along the given rectangle's edges, then the
 * toolbar colour or an image. SetUp and SetDown only switch a flag, which Draw reads to choose the
 * lines, the face's inset and the image's offset.
 */
#include "portable/Panel/parts/CSeparatorButtonGUI.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/views/CView.h"
#include "gui/Color.h"

using NSVostrane::CLocalRect;
using NSVostrane::CRGBColor;
using NSVostrane::s16;

CSeparatorButtonGUI::CSeparatorButtonGUI(NSVostrane::CView* owner, NSVostrane::u32 image)
    : fOwner(owner), fBitmapID(image, 1)
{
}

void CSeparatorButtonGUI::Draw(CLocalRect const& rect)
{
    if (rect.GetWidth() == 0 || rect.GetHeight() == 0)
        return;
    NSVostrane::CCanvas canvas(fOwner->GetCanvasSpec());
    // Right and bottom are exclusive, so r - 1 and b - 1 are the last column and row.
    const s16 l = rect.fLeft, t = rect.fTop, r = rect.fRight, b = rect.fBottom;
    auto line = [&canvas](int x1, int y1, int x2, int y2, CRGBColor const& colour)
    {
        canvas.DrawLine(static_cast<s16>(x1), static_cast<s16>(y1), static_cast<s16>(x2),
                        static_cast<s16>(y2), colour);
    };
    const CRGBColor& white = CRGBColor::kWhite;
    const CRGBColor& black = CRGBColor::kBlack;
    const CRGBColor& grey = CRGBColor::kDarkGray;
    if (fUp)
    {
        line(l, t, r - 1, t, white);
        line(l, t, l, b - 2, white);
        line(l + 1, b - 2, r - 2, b - 2, grey);
        line(r - 2, t + 1, r - 2, b - 2, grey);
        line(l, b - 1, r - 1, b - 1, black);
        line(r - 1, t + 1, r - 1, b - 1, black);
    }
    else
    {
        line(l, t, r - 1, t, black);
        line(l, t, l, b - 1, black);
        line(l + 1, t + 1, r - 2, t + 1, grey);
        line(l + 1, t + 1, l + 1, b - 2, grey);
        line(l + 1, b - 1, r - 1, b - 1, white);
        line(r - 1, t + 1, r - 1, b - 1, white);
    }
    if (fBitmapID.GetID() == 0)
    {
        // When sunken, the inset keeps the black and grey lines at the top and left and the white
        // edge visible: 0,0 to 20,10 gives a face from 2,2 to 19,9.
        const CLocalRect face =
            fUp ? CLocalRect(l, static_cast<s16>(t + 1), r, static_cast<s16>(b - 2))
                : CLocalRect(static_cast<s16>(l + 2), static_cast<s16>(t + 2),
                             static_cast<s16>(r - 1), static_cast<s16>(b - 1));
        canvas.DrawRect(&face, Color::kToolbarFace);
        return;
    }
    // The image follows the owner's rectangle, not rect: a call with another rectangle moves the
    // bevel but not the image.
    const CLocalRect owner = fOwner->GetRect();
    const s16 shift = fUp ? 1 : 2;
    canvas.DrawBitmap(static_cast<s16>(owner.fLeft + shift), static_cast<s16>(owner.fTop + shift),
                      fBitmapID);
}

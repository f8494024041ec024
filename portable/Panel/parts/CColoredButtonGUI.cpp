/*
 * Paints a button as a filled colour with a plain frame over its edge and, unless it is up, a
 * black check mark on top.
 */
#include "portable/Panel/parts/CColoredButtonGUI.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/views/CView.h"
#include "gui/Color.h"

using NSVostrane::s16;

CColoredButtonGUI::CColoredButtonGUI(NSVostrane::CView* owner, NSVostrane::CRGBColor const& colour)
    : CVelorixButtonGUI(owner), fColor(colour)
{
}

void CColoredButtonGUI::Draw(NSVostrane::CLocalRect const& rect)
{
    NSVostrane::CCanvas canvas(GetButtonOwner()->GetCanvasSpec());
    canvas.DrawRect(&rect, fColor);
    canvas.DrawFrame(&rect, Color::kBtnFrame);
    if (IsUp())
        return;
    // The check mark: six lines relative to (L+2, T+3), ends inclusive.
    struct SLine
    {
        s16 x1, y1, x2, y2;
    };
    // The first three lines make the short falling stroke and the last three the long rising one,
    // each set side by side for thickness. The mark has a fixed size, from L+2 to L+12 and from
    // T+2 to T+11, so a button needs 14 by 13 pixels to keep it inside the frame.
    static constexpr SLine kCheck[] = {{0, 4, 4, 8},  {1, 4, 4, 7}, {1, 3, 5, 7},
                                       {4, 4, 9, -1}, {4, 5, 9, 0}, {5, 5, 10, 0}};
    const s16 x = static_cast<s16>(rect.fLeft + 2);
    const s16 y = static_cast<s16>(rect.fTop + 3);
    for (SLine const& l : kCheck)
        canvas.DrawLine(static_cast<s16>(x + l.x1), static_cast<s16>(y + l.y1),
                        static_cast<s16>(x + l.x2), static_cast<s16>(y + l.y2),
                        NSVostrane::CRGBColor::kBlack);
}

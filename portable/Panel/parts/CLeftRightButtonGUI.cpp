/*
 * Places the decrement and increment halves side by side from the rectangle's left edge.
 */
#include "portable/Panel/parts/CLeftRightButtonGUI.h"

using NSVostrane::CLocalRect;
using NSVostrane::s16;

CLeftRightButtonGUI::CLeftRightButtonGUI(NSVostrane::CView* owner)
    : CIncDecButtonGUIABC(owner, kIncrementImage, kDecrementImage)
{
}

void CLeftRightButtonGUI::Draw(CLocalRect const& rect)
{
    if (rect.GetWidth() == 0 || rect.GetHeight() == 0)
        return;
    fDecrement.Draw(
        CLocalRect(rect.fLeft, rect.fTop, static_cast<s16>(rect.fLeft + 11), rect.fBottom));
    // Covers columns 10 to 20 against the decrement's 0 to 10; drawn second, it lies on top in the
    // shared column 10.
    fIncrement.Draw(CLocalRect(static_cast<s16>(rect.fLeft + 10), rect.fTop,
                               static_cast<s16>(rect.fLeft + 21), rect.fBottom));
}

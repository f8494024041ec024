/*
 * Draws the increment half over rows 0 to 10 and then the decrement half over rows 10 to 20, so
 * the second is drawn last on the row they share.
 */
#include "portable/Panel/parts/CUpDownButtonGUI.h"

using NSVostrane::CLocalRect;
using NSVostrane::s16;

CUpDownButtonGUI::CUpDownButtonGUI(NSVostrane::CView* owner)
    : CIncDecButtonGUIABC(owner, kIncrementImage, kDecrementImage)
{
}

void CUpDownButtonGUI::Draw(CLocalRect const& rect)
{
    if (rect.GetWidth() == 0 || rect.GetHeight() == 0)
        return;
    fIncrement.Draw(
        CLocalRect(rect.fLeft, rect.fTop, rect.fRight, static_cast<s16>(rect.fTop + 11)));
    fDecrement.Draw(CLocalRect(rect.fLeft, static_cast<s16>(rect.fTop + 10), rect.fRight,
                               static_cast<s16>(rect.fTop + 21)));
}

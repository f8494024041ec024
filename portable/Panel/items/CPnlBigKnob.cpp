#include "portable/Panel/items/CPnlBigKnob.h"

#include "portable/Panel/parts/CBigKnobGUI.h"

CPnlBigKnob::CPnlBigKnob(NSVostrane::CGroupView* container, int x, int y)
    : CPnlKnobABC(container, x, y, true)
{
    SetGUI(std::make_unique<CBigKnobGUI>(this));
    SetSize(CBigKnobGUI::kWidth, CBigKnobGUI::kHeight);
}

short CPnlBigKnob::GetTopOfUpDown() const
{
    return CBigKnobGUI::kTopOfUpDown;
}

short CPnlBigKnob::GetKnobHeight() const
{
    return CBigKnobGUI::kHeight;
}

#include "portable/Panel/items/CPnlSmallKnob.h"

#include "portable/Panel/parts/CSmallKnobGUI.h"

CPnlSmallKnob::CPnlSmallKnob(NSVostrane::CGroupView* container, int x, int y, bool flag)
    : CPnlKnobABC(container, x, y, flag)
{
    SetGUI(std::make_unique<CSmallKnobGUI>(this));
    SetSize(CSmallKnobGUI::kWidth, CSmallKnobGUI::kHeight);
}

short CPnlSmallKnob::GetTopOfUpDown() const
{
    return CSmallKnobGUI::kTopOfUpDown;
}

short CPnlSmallKnob::GetKnobHeight() const
{
    return CSmallKnobGUI::kHeight;
}

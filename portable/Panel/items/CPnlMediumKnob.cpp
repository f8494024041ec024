#include "portable/Panel/items/CPnlMediumKnob.h"

#include "portable/Panel/parts/CMediumKnobGUI.h"

CPnlMediumKnob::CPnlMediumKnob(NSVostrane::CGroupView* container, int x, int y)
    : CPnlKnobABC(container, x, y, true)
{
    SetGUI(std::make_unique<CMediumKnobGUI>(this));
    SetSize(CMediumKnobGUI::kWidth, CMediumKnobGUI::kHeight);
}

short CPnlMediumKnob::GetTopOfUpDown() const
{
    return CMediumKnobGUI::kTopOfUpDown;
}

short CPnlMediumKnob::GetKnobHeight() const
{
    return CMediumKnobGUI::kHeight;
}

/*
 * Feeds the knob base with the measures in CKnobGUI::kSmall; the drawing part is built from the
 * same set, so picture and click areas agree.
 */
#include "portable/Panel/items/CPnlSmallKnob.h"

#include "portable/Panel/parts/CKnobGUI.h"

CPnlSmallKnob::CPnlSmallKnob(NSVostrane::CGroupView* container, int x, int y, bool flag)
    : CPnlKnobABC(container, x, y, flag)
{
    SetGUI(std::make_unique<CKnobGUI>(this, CKnobGUI::kSmall));
    SetSize(CKnobGUI::kSmall.fWidth, CKnobGUI::kSmall.fHeight);
}

short CPnlSmallKnob::GetTopOfUpDown() const
{
    return CKnobGUI::kSmall.fTopOfUpDown;
}

short CPnlSmallKnob::GetKnobHeight() const
{
    return CKnobGUI::kSmall.fHeight;
}

/*
 * Fits the knob base with the medium face, taking item size, step row and height from
 * CKnobGUI::kMedium so that they agree with the face built from it.
 */
#include "portable/Panel/items/CPnlMediumKnob.h"

#include "portable/Panel/parts/CKnobGUI.h"

CPnlMediumKnob::CPnlMediumKnob(NSVostrane::CGroupView* container, int x, int y)
    : CPnlKnobABC(container, x, y, true)
{
    SetGUI(std::make_unique<CKnobGUI>(this, CKnobGUI::kMedium));
    SetSize(CKnobGUI::kMedium.fWidth, CKnobGUI::kMedium.fHeight);
}

short CPnlMediumKnob::GetTopOfUpDown() const
{
    return CKnobGUI::kMedium.fTopOfUpDown;
}

short CPnlMediumKnob::GetKnobHeight() const
{
    return CKnobGUI::kMedium.fHeight;
}

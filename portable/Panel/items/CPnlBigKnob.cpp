/*
 * Takes the view size, knob height and step row from CKnobGUI::kBig, the same record the drawing
 * part gets, so they change together.
 */
#include "portable/Panel/items/CPnlBigKnob.h"

#include "portable/Panel/parts/CKnobGUI.h"

CPnlBigKnob::CPnlBigKnob(NSVostrane::CGroupView* container, int x, int y)
    : CPnlKnobABC(container, x, y, true)
{
    SetGUI(std::make_unique<CKnobGUI>(this, CKnobGUI::kBig));
    SetSize(CKnobGUI::kBig.fWidth, CKnobGUI::kBig.fHeight);
}

short CPnlBigKnob::GetTopOfUpDown() const
{
    return CKnobGUI::kBig.fTopOfUpDown;
}

short CPnlBigKnob::GetKnobHeight() const
{
    return CKnobGUI::kBig.fHeight;
}

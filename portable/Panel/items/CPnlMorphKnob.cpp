#include "portable/Panel/items/CPnlMorphKnob.h"

#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/CPanel.h"
#include "portable/Utility/NamedRanges.h"

CPnlMorphKnob::CPnlMorphKnob(CPanel* container, NSVostrane::u8 group, int x, int y)
    : CPnlSmallKnob(container, x, y, false), fMorphContainer(container), fMorphGroup(group)
{
}

void CPnlMorphKnob::UpdateGraphics()
{
    CABCKnobGUI* gui = GetGUI();
    if (gui == nullptr)
        return;
    CControlContainerInterface* c = GetContainer();
    // The focused group's knob is shown in group 1's colour, the others in
    // group 3's. No toolbar reports a focused morph group in this program, so
    // every morph knob shows as unfocused.
    const PanelTypes::TMorphGroup colour = Morph::kGrp3;
    const NSVostrane::u8 value = c->CtrlGetParamValue(this);
    const bool focus = c->CtrlGetFocus(this);
    if (IsShown(colour, 0, value, focus, false))
        return;
    fLastValue = value;
    const int shown = Scaled(value);
    gui->SetValue(shown);
    gui->SetMorphStartValue(shown);
    gui->SetMorphEndValue(shown);
    ShowState(colour, focus);
}

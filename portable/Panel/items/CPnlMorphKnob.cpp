#include "portable/Panel/items/CPnlMorphKnob.h"

#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/toolbar/CTBWindow.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/CPanel.h"
#include "portable/Utility/NamedRanges.h"

#include <string>

namespace
{
// The groups from this one on open the dialog ending at the knob's right
// edge, so that it stays on the strip.
constexpr NSVostrane::u8 kFirstRightGroup = 4;
} // namespace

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
    // group 3's; without the main toolbar no group is focused.
    const bool focusedGroup = CTBWindow::gToolbar != nullptr &&
                              CTBWindow::gToolbar->GetFocusedMorphGroup().fValue == fMorphGroup;
    const PanelTypes::TMorphGroup colour = focusedGroup ? Morph::kGrp1 : Morph::kGrp3;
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

void CPnlMorphKnob::DoChangeName(NSVostrane::CLocalPoint const&)
{
    NSVostrane::CABCWindow* window = GetMotherWindow();
    CModule* module = fMorphContainer != nullptr ? fMorphContainer->GetModule() : nullptr;
    if (window == nullptr || module == nullptr)
        return;
    const NSVostrane::CLocalRect r = GetRect();
    TPixel position;
    window->MacLocalToGlobal(r.fLeft, r.fTop, &position.x, &position.y);
    if (fMorphGroup >= kFirstRightGroup)
        position.x = static_cast<NSVostrane::s16>(position.x + r.GetWidth() - kNameDialogWidth);
    std::string oldName;
    module->GetParamName(fMorphGroup, oldName);
    std::string name = oldName;
    if (!fMorphContainer->AskParamName(name, position) || name == oldName)
        return;
    module->SetParamName(fMorphGroup, name);
    // The strip's name items still hold the names they showed, which the
    // change keeps for its undo, and request the module's names: the strip
    // reads the new name only after the change.
    if (CControlContainerInterface* c = GetContainer())
        c->CustomDataItemRequestChange();
    fMorphContainer->UpdateGraphics();
    Invalidate(true);
}

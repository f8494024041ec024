/*
 * Sets up a two-way stepper and turns a click's height into an up or down press. The constructors
 * share MakeGUI, which installs the drawing part and its size.
 */
#include "gui/widgets/CUpDownButton.h"

#include "portable/Panel/parts/CUpDownButtonGUI.h"

CUpDownButton::CUpDownButton(CPnlCustom* parent) : CIncDecButtonABC(parent)
{
    MakeGUI();
}

CUpDownButton::CUpDownButton(CPanel* parent) : CIncDecButtonABC(parent)
{
    MakeGUI();
}

CUpDownButton::CUpDownButton(NSVostrane::CGroupView* parent, std::string const& tooltip)
    : CIncDecButtonABC(parent, tooltip)
{
    MakeGUI();
}

void CUpDownButton::MakeGUI()
{
    SetGUI(std::make_unique<CUpDownButtonGUI>(this));
    SetButtonSize(CUpDownButtonGUI::kWidth, CUpDownButtonGUI::kHeight);
}

void CUpDownButton::Click(NSVostrane::CClickSpec const& spec)
{
    // With the view's top at 100, a click at 109 goes up and one at 110 down.
    Press(spec.GetY() < GetRect().fTop + 10 ? PanelTypes::kClickedUp : PanelTypes::kClickedDown,
          spec);
}

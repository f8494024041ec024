/*
 * Supplies the horizontal drawing part and the choice of half; reporting and repeating stay in the
 * base.
 */
#include "gui/widgets/CLeftRightButton.h"

#include "portable/Panel/parts/CLeftRightButtonGUI.h"

CLeftRightButton::CLeftRightButton(CPnlCustom* parent) : CIncDecButtonABC(parent)
{
    MakeGUI();
}

CLeftRightButton::CLeftRightButton(NSVostrane::CGroupView* parent, std::string const& tooltip)
    : CIncDecButtonABC(parent, tooltip)
{
    MakeGUI();
}

void CLeftRightButton::MakeGUI()
{
    SetGUI(std::make_unique<CLeftRightButtonGUI>(this));
    SetButtonSize(CLeftRightButtonGUI::kWidth, CLeftRightButtonGUI::kHeight);
}

void CLeftRightButton::Click(NSVostrane::CClickSpec const& spec)
{
    // With the left edge at 100, x = 110 still decrements and x = 111 increments.
    Press(spec.GetX() > GetRect().fLeft + 10 ? PanelTypes::kClickedUp : PanelTypes::kClickedDown,
          spec);
}

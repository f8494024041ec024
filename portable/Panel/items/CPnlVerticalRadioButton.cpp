/*
 * Builds a radio group of one column by handing a text button drawing object to the base class,
 * with button 0 at the bottom.
 */
#include "portable/Panel/items/CPnlVerticalRadioButton.h"

CPnlVerticalRadioButton::CPnlVerticalRadioButton(NSVostrane::CGroupView* parent, int x, int y,
                                                 NSVostrane::u8 count, short buttonWidth,
                                                 std::string const& texts, EButtonHeight height)
    : CPnlVerticalRadioButtonABC(parent, x, y)
{
    InitSize(std::make_unique<CTextRadioButtonGUI>(this, 1, count, buttonWidth, height, texts,
                                                   CABCRadioButtonGUI::kBottomUp));
}

CPnlVerticalRadioButton::~CPnlVerticalRadioButton() = default;

CTextRadioButtonGUI* CPnlVerticalRadioButton::GetGui() const
{
    // The cast is unchecked: it relies on fGui holding the object made in the constructor.
    return static_cast<CTextRadioButtonGUI*>(fGui.get());
}

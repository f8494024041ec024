/*
 * Builds a text radio GUI from the count, captions and button size and hands it to InitSize, so
 * the group is sized from the GUI it shows.
 */
#include "portable/Panel/items/CPnlHorizontalRadioButton.h"

CPnlHorizontalRadioButton::CPnlHorizontalRadioButton(NSVostrane::CGroupView* parent, int x, int y,
                                                     NSVostrane::u8 count, short buttonWidth,
                                                     std::string const& texts, EButtonHeight height)
    : CPnlHorizontalRadioButtonABC(parent, x, y)
{
    InitSize(std::make_unique<CTextRadioButtonGUI>(this, count, 1, buttonWidth, height, texts,
                                                   CABCRadioButtonGUI::kBottomUp));
}

CPnlHorizontalRadioButton::~CPnlHorizontalRadioButton() = default;

CTextRadioButtonGUI* CPnlHorizontalRadioButton::GetGui() const
{
    // The cast is unchecked: it holds while fGui has the CTextRadioButtonGUI given to InitSize.
    return static_cast<CTextRadioButtonGUI*>(fGui.get());
}

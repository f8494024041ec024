/*
 * Gives the button a caption face: the constructor builds the text GUI for this button and leaves
 * it in the inherited fGui, which GetGui hands out.
 */
#include "portable/Panel/items/CPnlCheckButton.h"

#include "portable/Panel/parts/CTextButtonGUI.h"

CPnlCheckButton::CPnlCheckButton(NSVostrane::CGroupView* parent, int x, int y, short width,
                                 std::string const& caption, EButtonHeight height)
    : CPnlButtonABC(parent, x, y, width, height)
{
    fGui = std::make_unique<CTextButtonGUI>(this, caption);
}

CPnlCheckButton::~CPnlCheckButton() = default;

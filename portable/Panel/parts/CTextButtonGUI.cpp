/*
 * Sets the caption on the button that the base class builds.
 */
#include "portable/Panel/parts/CTextButtonGUI.h"

CTextButtonGUI::CTextButtonGUI(NSVostrane::CView* owner, std::string const& caption)
    : CVelorixButtonGUI(owner)
{
    SetCaption(caption);
}

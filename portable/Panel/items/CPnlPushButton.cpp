/*
 * Leaves the press to the button base and adds a captioned face and the request for 0 when the
 * mouse button comes up.
 */
#include "portable/Panel/items/CPnlPushButton.h"

#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/parts/CTextButtonGUI.h"

CPnlPushButton::CPnlPushButton(NSVostrane::CGroupView* parent, int x, int y, short width,
                               std::string const& caption, EButtonHeight height)
    : CPnlButtonABC(parent, x, y, width, height)
{
    fGui = std::make_unique<CTextButtonGUI>(this, caption);
}

CPnlPushButton::~CPnlPushButton() = default;

void CPnlPushButton::OnRelease()
{
    CPnlButtonABC::OnRelease();
    // The base has finished its own release handling by now; a control whose maximum is 0 sends no
    // request.
    if (GetMaxVal() != 0)
        GetContainer()->CtrlRequestParamChange(this, 0);
}

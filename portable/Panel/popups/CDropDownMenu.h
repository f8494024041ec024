#pragma once

#include "portable/Panel/popups/CPopupWindow.h"

// The popup of the toolbar's colour button; its owner fills it. A control
// window: quitting neither asks it nor closes it.
class CDropDownMenu : public CPopupWindow
{
public:
    CDropDownMenu();
    ~CDropDownMenu() override;
};

/*
 * A drop-down menu that marks itself as a control window when made.
 */
#include "portable/Panel/CDropDownMenu.h"

CDropDownMenu::CDropDownMenu()
{
    SetWindowIsControlWindow();
}

CDropDownMenu::~CDropDownMenu() = default;

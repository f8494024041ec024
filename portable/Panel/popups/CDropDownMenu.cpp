/*
 * Creates a popup window and marks it as a control window.
 */
#include "portable/Panel/popups/CDropDownMenu.h"

CDropDownMenu::CDropDownMenu()
{
    SetWindowIsControlWindow();
}

CDropDownMenu::~CDropDownMenu() = default;

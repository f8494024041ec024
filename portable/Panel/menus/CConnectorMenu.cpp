/*
 * Builds a connector's context menu from two scripts and hangs the colour list on the colours
 * item, if there is one.
 */
#include "portable/Panel/menus/CConnectorMenu.h"

CPnlHole::CConnectorMenu::CConnectorMenu() : fColorMenu(kColorScriptID), fMenu(kScriptID)
{
    NSVostrane::CMenu* menu = nullptr;
    NSVostrane::u16 index = 0;
    if (fMenu.CommandIDToMenu(kColors, &menu, &index))
        menu->SetSubMenu(index, &fColorMenu);
}

CPnlHole::CConnectorMenu::~CConnectorMenu() = default;

/*
 * Ties the scripted context menu to the disposal of its submenus.
 */
#include "portable/Panel/menus/CPanelMenu.h"

CPanel::CPanelMenu::CPanelMenu() : CContextMenu(kScriptID) {}

CPanel::CPanelMenu::~CPanelMenu()
{
    DisposeSubmenues();
}

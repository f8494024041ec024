/*
 * A panel's context menu, which disposes of its submenus when destroyed.
 */
#include "portable/Panel/CPanelMenu.h"

CPanel::CPanelMenu::CPanelMenu() : CContextMenu(kScriptID) {}

CPanel::CPanelMenu::~CPanelMenu()
{
    DisposeSubmenues();
}

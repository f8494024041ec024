// The application's menu commands and the preparation of its menus.

#include "gui/CEditorApp.h"

#include "Vostrane/Core/menus/CMenuBar.h"

using namespace NSVostrane;

void CEditorApp::SetupMenus(CMenuBar* bar)
{
    // The preparation disables every item first; Quit stays available.
    bar->SetMenuItemEnable(kQuitCommand, true);
    CApplication::SetupMenus(bar);
}

void CEditorApp::HandleMenuSelection(CMenuBar* bar, TMenuCommandID command)
{
    if (command == kQuitCommand)
    {
        RequestQuit();
        return;
    }
    CApplication::HandleMenuSelection(bar, command);
}

// The application's help and window commands: the help book's keyboard
// shortcuts page, the web page, and the main toolbar's size.

#include "gui/app/CEditorApp.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/services/CMacHelp.h"
#include "Vostrane/Core/windows/CApplicationToolbar.h"
#include "gui/Q5WebPage.h"
#include "gui/app/EditorMenuCommands.h"
#include "platform/process/CDesktopOpener.h"

bool CEditorApp::IsToolbarExtended()
{
    return gToolbarExtended;
}

namespace NSEditorMenuCommands
{

void OpenShortcutsHelpPage()
{
    NSVostrane::CMacHelp::OpenPageOrAlert(kShortcutsHelpPage, kHelpAlertID);
}

void OpenWebPage()
{
    bool opened = false;
    if (kQ5WebPageURL[0] != 0)
    {
        try
        {
            NSPlatform::CDesktopOpener::OpenWebAddress(kQ5WebPageURL);
            opened = true;
        }
        catch (...)
        {
            // Told to the user below, outside the handler.
        }
    }
    if (!opened)
        NSVostrane::CAlertBox::DoDefaultAlert(kWebPageAlert);
}

void ToggleToolbarSize()
{
    CEditorApp::gToolbarExtended = !CEditorApp::gToolbarExtended;
    NSVostrane::CApplication* app = NSVostrane::CApplication::Get();
    NSVostrane::CApplicationToolbar* toolbar = app != nullptr ? app->GetToolbar() : nullptr;
    if (toolbar != nullptr)
        toolbar->SetHeight(CEditorApp::gToolbarExtended ? kToolbarExtendedHeight
                                                        : kToolbarReducedHeight);
}

} // namespace NSEditorMenuCommands

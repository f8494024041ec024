// The application's help and window commands: the help book's keyboard
// shortcuts page, the web page, and the main toolbar's size.

#include "gui/app/CEditorApp.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/services/CMacHelp.h"
#include "Vostrane/Core/services/DesktopOpenCause.h"
#include "Vostrane/Core/windows/CApplicationToolbar.h"
#include "gui/Q5WebPage.h"
#include "gui/app/EditorMenuCommands.h"
#include "platform/process/CDesktopOpener.h"
#include "platform/process/XDesktopOpenFailure.h"
#include "platform/process/XProcessError.h"

#include <string>

// Leads the user to the shortcuts page and the web page, and keeps the toolbar's size in one
// shared flag. ToggleToolbarSize flips gToolbarExtended, and the menu preparation reads it through
// IsToolbarExtended to check the toolbar's item. The web page calls run through OpenWebPageAt,
// which ends either in a page handed to the desktop or in one alert that carries the cause.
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
    OpenWebPageAt(kQ5WebPageURL);
}

void OpenWebPageAt(const char* address)
{
    // This cause stands for a null or empty address. Each handler below replaces it, so the alert
    // has a fitting cause on every path that reaches it.
    const char* cause = "No web page address was set when the program was built.";
    if (address != nullptr && address[0] != 0)
    {
        try
        {
            NSPlatform::CDesktopOpener::OpenWebAddress(address);
            return;
        }
        catch (NSPlatform::XDesktopOpenFailure const& failure)
        {
            // Told to the user below, outside the handler.
            cause = NSVostrane::DesktopOpenCause(failure.Cause(),
                                                 "xdg-open found no page at the address.");
        }
        catch (NSPlatform::XProcessError const&)
        {
            cause = "The web page address set when the program was built is not a web address.";
        }
    }
    const std::string script = std::string("[STOP]") + kWebPageAlertText + " " + cause + "[ok]";
    NSVostrane::CAlertBox::DoDefaultAlert(script.c_str());
}

void ToggleToolbarSize()
{
    // The flag changes even when there is no toolbar to resize, so the menu's check still follows
    // the command.
    CEditorApp::gToolbarExtended = !CEditorApp::gToolbarExtended;
    NSVostrane::CApplication* app = NSVostrane::CApplication::Get();
    NSVostrane::CApplicationToolbar* toolbar = app != nullptr ? app->GetToolbar() : nullptr;
    if (toolbar != nullptr)
        toolbar->SetHeight(CEditorApp::gToolbarExtended ? kToolbarExtendedHeight
                                                        : kToolbarReducedHeight);
}

} // namespace NSEditorMenuCommands

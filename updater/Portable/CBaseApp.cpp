/*
 * Sets up the menu bar, the USB handler and the window in Initialize, gives the handler its time
 * on each Idle pass and takes everything down in Dispose. The handler is made only when both
 * resources are found, so it is tested before use. The window gets a plain pointer to it: the
 * handler is made first, and Dispose has the window drop that pointer before the handler goes.
 */
#include "updater/Portable/CBaseApp.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/menus/CMacAppleMenu.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/resources/COpenResourceFile.h"
#include "updater/Portable/CMainWindow.h"
#include "updater/Portable/CUSBHandler.h"
#include "updater/Portable/UpdaterCRC.h"
#include "updater/Portable/UpdaterState.h"

using namespace NSVostrane;

CBaseApp::CBaseApp(const CApplicationStartupInfo* info) : CApplication(info) {}

// Dispose sets the order here. The members' own order of destruction would delete the handler
// first, with a living window still pointing to it.
CBaseApp::~CBaseApp()
{
    Dispose();
}

void CBaseApp::Initialize()
{
    CApplication::Initialize();

    fMenuBar = std::make_unique<CMenuBar>();
    fAppleMenu = std::make_unique<CMacAppleMenu>(kAboutTextID, kAboutCommand);
    fMenuBar->AppendMenu(fAppleMenu.get());
    fQuitMenu = std::make_unique<CMenu>(kQuitMenuScript);
    fMenuBar->AppendMenu(fQuitMenu.get());
    fMenuBar->Enable();

    CRCinit();

    // The handler keeps its own copy of the image; the boot data only has to
    // be there.
    if (const COpenResourceFile* resources = GetResourceFile();
        resources != nullptr && resources->DoesExist(kImageType, kImageID) &&
        resources->DoesExist(kBootType, kImageID))
    {
        const std::unique_ptr<CMemoryMedia> image = resources->Read(kImageType, kImageID);
        const std::unique_ptr<CMemoryMedia> boot = resources->Read(kBootType, kImageID);
        fUSBHandler = std::make_unique<CUSBHandler>(boot.get(), image.get());
    }

    // The window list owns the window from here. It is the program's main
    // window: the menu bar shows at its top, above its items.
    fMainWindow = CABCWindow::Adopt(std::make_unique<CMainWindow>(fUSBHandler.get()));
    SetMainWindow(fMainWindow);
    fMainWindow->Prime();
}

void CBaseApp::Idle()
{
    CApplication::Idle();
    if (fUSBHandler)
        fUSBHandler->Idle();
}

void CBaseApp::CleanUp()
{
    Dispose();
}

void CBaseApp::Dispose()
{
    if (CMainWindow* window = GetMainWindow())
        window->ForgetUpdater();
    fMainWindow = nullptr;
    // The bar goes before the menus, whose plain pointers it was given in Initialize.
    fMenuBar.reset();
    fAppleMenu.reset();
    fQuitMenu.reset();
    fUSBHandler.reset();
}

// The window list deletes the window when it closes and leaves fMainWindow as it was, so the
// pointer is looked up in the list before it is handed out.
CMainWindow* CBaseApp::GetMainWindow() const
{
    return fMainWindow != nullptr && CABCWindow::IsWindow(fMainWindow) ? fMainWindow : nullptr;
}

CMenuBar* CBaseApp::GetMenuBar()
{
    return fMenuBar.get();
}

// Without a handler the run state is not asked, and Quit stays enabled.
void CBaseApp::SetupMenus(CMenuBar* bar)
{
    bar->SetMenuItem(kAboutCommand, true, false);
    // Quit follows the Quit button: not while the image is being sent.
    bar->SetMenuItemEnable(kQuitCommand, !(fUSBHandler && GetUpdaterRunState() == kURSSending));
    CApplication::SetupMenus(bar);
}

void CBaseApp::HandleMenuSelection(CMenuBar* bar, TMenuCommandID command)
{
    switch (command)
    {
    case kQuitCommand:
        RequestQuit();
        return;
    case kAboutCommand:
        CAlertBox::DoDefaultAlert(kAboutAlertID);
        return;
    default:
        CApplication::HandleMenuSelection(bar, command);
        return;
    }
}

#pragma once

#include "Vostrane/Core/app/CApplication.h"

#include <memory>

namespace NSVostrane
{
class CMacAppleMenu;
class CMenu;
class CMenuBar;
} // namespace NSVostrane

class CMainWindow;
class CUSBHandler;

// The updater's application object: the menu bar with the application menu,
// the one window and the USB handler that talks to the instrument. It
// carries the image to send in its resource file ("ZVQ5" 128, with the boot
// data "BOOT" 128); without both the program still runs, shows "No OS
// resource" and never touches USB.
//
// Quitting: the Quit command, the window's Quit button and its close box all
// end in the window's close check (CMainWindow::IsCloseOK), which refuses
// while the image is being sent and asks first while an instrument waits
// for its update. Closing the window ends the program.
//
// Main thread only; one object per program, made and run by APPMain.
class CBaseApp : public NSVostrane::CApplication
{
public:
    static constexpr const char* kApplicationName = "Q5Update";
    // Menu commands: the application menu's Quit and About items.
    static constexpr TMenuCommandID kQuitCommand = 15;
    static constexpr TMenuCommandID kAboutCommand = 400;
    // The about item's text and the about alert script.
    static constexpr long kAboutTextID = 400128015;
    static constexpr long kAboutAlertID = 500128001;
    // The menu that holds Quit (command 15): the desktop puts no Quit item
    // into the application menu here, as the Mac's did.
    static constexpr long kQuitMenuScript = 600128001;
    // The image and boot data resources.
    static constexpr const char* kImageType = "ZVQ5";
    static constexpr const char* kBootType = "BOOT";
    static constexpr NSVostrane::s16 kImageID = 128;

    explicit CBaseApp(const NSVostrane::CApplicationStartupInfo* info);
    ~CBaseApp() override;

    void Idle() override;
    void Initialize() override;
    void CleanUp() override;
    NSVostrane::CMenuBar* GetMenuBar() override;
    void SetupMenus(NSVostrane::CMenuBar* bar) override;
    void HandleMenuSelection(NSVostrane::CMenuBar* bar, TMenuCommandID command) override;
    // The updater opens no documents.
    void OpenDragNDropFile(const NSVostrane::CFileSpec*, const NSVostrane::CUnknownFileType*,
                           const NSVostrane::CFileCreator*) override
    {
    }

    // Deletes the menus and the USB handler (the window, if it still lives,
    // forgets the handler first). Safe to call twice.
    void Dispose();

    // The window while it lives, else null.
    CMainWindow* GetMainWindow() const;
    // Null when the resource file holds no image.
    CUSBHandler* GetUSBHandler() const { return fUSBHandler.get(); }

private:
    std::unique_ptr<NSVostrane::CMenuBar> fMenuBar;
    std::unique_ptr<NSVostrane::CMacAppleMenu> fAppleMenu;
    std::unique_ptr<NSVostrane::CMenu> fQuitMenu;
    // Owned by the window list, which deletes it when it closes.
    CMainWindow* fMainWindow = nullptr;
    std::unique_ptr<CUSBHandler> fUSBHandler;
};

#pragma once

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/DeferredAlert.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Patch/document/GeneralErrorAlert.h"

#include <deque>
#include <memory>

namespace NSVostrane
{
class CMacAppleMenu;
class CMacHelpMenu;
class CMenu;
class CMenuBar;
} // namespace NSVostrane

class CClipboard;
class CDragDropKnobAssign;
class CModuleFactory;
class CPatchManager;
class CPortManager;
class CPrefManager;
class CSingleEditor;

// The editor's application object: the order in which the editor's
// singletons are made and undone, the menu bar, the idle chain (the port,
// performance and patch managers after the framework), the deferred alert,
// the opening of documents handed over by the desktop, Control+Tab between
// patch windows, the quit sequence and the editor's own BMP bitmaps.
//
// Life: APPMain makes it, Run calls Initialize, drives the event loop,
// asks SaveAllPriorToCloseAll on a quit request and calls CleanUp; the
// destructor disposes of what Initialize made. The singletons (molecule and
// module factories, port and patch managers, clipboard, patch background
// bitmap, preferences, replacement database) exist from Initialize to
// Dispose and are owned here, or by their class's own static where the class
// keeps one; their gManager-style statics observe them.
//
// Main thread only.
class CEditorApp : public NSVostrane::CApplication
{
public:
    static constexpr const char* kApplicationName = "Q5Edit";
    // The splash screen's picture and its least time on screen (ticks).
    static constexpr NSVostrane::u32 kSplashBitmapID = 317;
    static constexpr NSVostrane::s32 kSplashMinimumTicks = 300;
    // The application menu's about text and its command.
    static constexpr long kAboutTextID = 400128015;
    static constexpr TMenuCommandID kAboutCommand = 910;
    // Menu scripts.
    static constexpr long kFileMenuID = 600128011;
    static constexpr long kWindowMenuID = 600128008;
    static constexpr long kHelpMenuID = 600128012;
    // The File menu's items that carry a submenu.
    static constexpr TMenuCommandID kNewToSlotItem = 110;
    static constexpr TMenuCommandID kOpenToSlotItem = 107;
    static constexpr TMenuCommandID kSaveFromSlotItem = 113;
    static constexpr TMenuCommandID kRecentFilesItem = 111;
    // The first command of each slot submenu; slot n adds n.
    static constexpr TMenuCommandID kNewToSlotCommand = 121;
    static constexpr TMenuCommandID kOpenToSlotCommand = 125;
    static constexpr TMenuCommandID kSaveFromSlotCommand = 129;
    // The framework's standard commands.
    static constexpr TMenuCommandID kCloseCommand = 102;
    static constexpr TMenuCommandID kCutCommand = 202;
    static constexpr TMenuCommandID kCopyCommand = 203;
    static constexpr TMenuCommandID kPasteCommand = 204;
    static constexpr TMenuCommandID kDeleteCommand = 205;
    static constexpr TMenuCommandID kSelectAllCommand = 206;
    static constexpr TMenuCommandID kQuitCommand = 115;
    // Alert scripts: a document that failed to open (its error text as the
    // variable), and the general failure of an edit or a command.
    static constexpr long kFileErrorAlertID = 500128007;
    static constexpr long kGeneralErrorAlertID = ::kGeneralErrorAlertID;

    // Every menu pointer null; nothing is made before Initialize.
    explicit CEditorApp(const NSVostrane::CApplicationStartupInfo* info);
    // Dispose, then the base.
    ~CEditorApp() override;
    CEditorApp(const CEditorApp&) = delete;
    CEditorApp& operator=(const CEditorApp&) = delete;

    // The running application as the editor's; null when none runs or the
    // running one is not the editor.
    static CEditorApp* GetApp();
    // Asks for the alert script to be shown on the next idle pass: the
    // framework's deferred alert, which Idle serves. For code that runs
    // inside event handling (panels, the clipboard, menu commands) and must
    // not open an alert box itself.
    static void ActivateAlertBox(long id)
    {
        NSVostrane::RequestDeferredAlert(static_cast<NSVostrane::s32>(id));
    }

    // ---- Virtual operations of the application
    // The framework's idle, then the port manager's, the performance
    // manager's and the patch manager's, then the deferred alert.
    void Idle() override;
    // The hand-over point of this editor, served from idle: later starts
    // with the same preferences and display hand their documents to it.
    void AdoptSingleEditor(std::unique_ptr<CSingleEditor> single);
    // The framework's start, then the editor's: see CEditorAppStart.cpp for
    // the order. A failure destroys the splash screen and passes on.
    void Initialize() override;
    // After the event loop: writes the preferences, deletes every patch,
    // empties the clipboard.
    void CleanUp() override;
    // Asks about every edited patch; false (the quit is abandoned) when the
    // user cancels. Otherwise every patch counts as not edited.
    bool SaveAllPriorToCloseAll() override;
    NSVostrane::CMenuBar* GetMenuBar() override;
    // Control+Tab selects the next patch window, with Shift the previous
    // one; every key then goes on to the framework.
    void HandleKeyDownUp(const NSVostrane::CKeySpec* key) override;
    // The cached bitmap; else, for one of the application's own ids, its
    // "VMTB" resource unpacked as a BMP into a 32-bit bitmap and cached;
    // else the framework's JPEG resource.
    NSVostrane::CABCBitmap* GetBitmap(const NSVostrane::CBitmapDest* dest,
                                      const NSVostrane::TBitmapID& id) override;
    // Opens the document through the patch file port. A request arriving
    // while another document loads (a modal question inside a load runs
    // idle, which serves the desktop's queue) waits until that load ends.
    // A file error is shown with alert 500128007; any other failure passes
    // on. Type and creator are not looked at.
    void OpenDragNDropFile(const NSVostrane::CFileSpec* file,
                           const NSVostrane::CUnknownFileType* type,
                           const NSVostrane::CFileCreator* creator) override;
    // A folder is no document: it is refused with a line on standard error,
    // as the desktop's request handler refuses an item it cannot open.
    void OpenDragNDropDirectory(const NSVostrane::CDirSpec* folder) override;
    // Starting the editor opens no document.
    void OpenDefaultDocument() override {}

    // Undoes what Initialize made, in reverse order; each pointer is null
    // afterwards. Safe to call twice.
    void Dispose();

    // Documents that arrived while another was loading, still to be opened.
    std::size_t CountWaitingDocuments() const { return fWaitingDocuments.size(); }

    // ---- Menu commands
    void SetupMenus(NSVostrane::CMenuBar* bar) override;
    void HandleMenuSelection(NSVostrane::CMenuBar* bar, TMenuCommandID command) override;
    void HandleMenuFileNew(bool performance);
    void HandleMenuFileNewTo(unsigned char slot);
    void HandleMenuFileOpen();
    void HandleMenuFileOpenTo(unsigned char slot);
    void HandleMenuFileOpenRecent(unsigned short index);
    void HandleMenuFileSave();
    void HandleMenuFileSaveAs();
    void HandleMenuFileSaveFrom(unsigned char slot);
    void HandleDefaultPatchSave(unsigned char n);
    // Opens the default patch n (1 or 2) when its file exists: into the
    // front patch's slot when that patch is a slot's (the slot hand-over
    // replaces it), else as a new local patch beside the front one; without
    // a front patch where the slot dialog says. It never asks to save: the
    // front patch does not close.
    void HandleDefaultPatchOpen(unsigned char n);
    static bool IsToolbarExtended();
    // Whether the main toolbar has its full height.
    static inline bool gToolbarExtended = true;
    // ---- End of menu commands

    // ---- Menus, for the menu commands and the tests (null outside
    // Initialize..Dispose)
    NSVostrane::CMenu* GetFileMenu() const { return fFileMenu.get(); }
    NSVostrane::CMenu* GetNewToSlotMenu() const { return fNewToSlotMenu.get(); }
    NSVostrane::CMenu* GetOpenToSlotMenu() const { return fOpenToSlotMenu.get(); }
    NSVostrane::CMenu* GetSaveFromSlotMenu() const { return fSaveFromSlotMenu.get(); }
    NSVostrane::CMenu* GetRecentFilesMenu() const { return fRecentFilesMenu.get(); }
    NSVostrane::CMenu* GetWindowMenu() const { return fWindowMenu.get(); }

private:
    // ---- Start-up steps, in their order
    void BuildMenuBar();
    // A submenu with "Slot A" to "Slot D", commands first + slot, hung on
    // the File menu's item of that command; none when the File menu has no
    // such item.
    std::unique_ptr<NSVostrane::CMenu> HangSlotMenu(TMenuCommandID item, TMenuCommandID first);
    void CreateSingletons();
    // ---- Idle
    void ShowDeferredAlert();

    // Menus, in the order they are disposed of (the menu bar last).
    std::unique_ptr<NSVostrane::CMenuBar> fMenuBar;
    std::unique_ptr<NSVostrane::CMacAppleMenu> fAppleMenu;
    std::unique_ptr<NSVostrane::CMenu> fFileMenu;
    std::unique_ptr<NSVostrane::CMenu> fNewToSlotMenu;
    std::unique_ptr<NSVostrane::CMenu> fOpenToSlotMenu;
    std::unique_ptr<NSVostrane::CMenu> fSaveFromSlotMenu;
    std::unique_ptr<NSVostrane::CMenu> fRecentFilesMenu;
    std::unique_ptr<NSVostrane::CMenu> fMenu2;
    std::unique_ptr<NSVostrane::CMenu> fMenu3;
    std::unique_ptr<NSVostrane::CMenu> fMenu6;
    std::unique_ptr<NSVostrane::CMenu> fMenu4;
    std::unique_ptr<NSVostrane::CMenu> fMenu5;
    std::unique_ptr<NSVostrane::CMenu> fMenu10;
    std::unique_ptr<NSVostrane::CMenu> fWindowMenu;
    std::unique_ptr<NSVostrane::CMacHelpMenu> fHelpMenu;

    std::unique_ptr<CSingleEditor> fSingleEditor;
    // The singletons whose class keeps only an observing static.
    std::unique_ptr<CModuleFactory> fModuleFactory;
    std::unique_ptr<CPortManager> fPortManager;
    std::unique_ptr<CPatchManager> fPatchManager;
    std::unique_ptr<CClipboard> fClipboard;
    std::unique_ptr<CPrefManager> fPrefManager;
    std::unique_ptr<CDragDropKnobAssign> fKnobDragDrop;
    // The knob and graph bitmaps are built (and must be disposed of).
    bool fBitmapsBuilt = false;
    bool fReplaceDataBaseMade = false;

    // OpenDragNDropFile is loading a document.
    bool fLoadingDocument = false;
    // Documents asked for while another loaded, oldest first.
    std::deque<NSVostrane::CFileSpec> fWaitingDocuments;
};

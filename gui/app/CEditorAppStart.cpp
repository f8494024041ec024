// The editor's start: what Initialize makes, in its order.

#include "gui/app/CEditorApp.h"

#include "Vostrane/Core/app/CTimer.h"
#include "Vostrane/Core/files/CFileType.h"
#include "Vostrane/Core/menus/CMacAppleMenu.h"
#include "Vostrane/Core/menus/CMacHelpMenu.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/services/CMacHelp.h"
#include "Vostrane/Core/windows/CApplicationWindow.h"
#include "Vostrane/Core/windows/CWindowToggler.h"
#include "Vostrane/Core/windows/CWindowTogglerEx.h"
#include "gui/PatchWindow/CPatchBkgBitmap.h"
#include "gui/app/CSplashScreenQ5.h"
#include "gui/clipboard/CClipboard.h"
#include "gui/floaters/adjuster/CDialogGlobalModifiers.h"
#include "gui/floaters/keyboard/CKeyboardFloater.h"
#include "gui/floaters/knobs/CDragDropKnobAssign.h"
#include "gui/floaters/knobs/CKnobFloater.h"
#include "gui/floaters/overview/CKnobOverview.h"
#include "gui/floaters/synth/CSynthFloater.h"
#include "gui/toolbar/CTBWindow.h"
#include "messages/CMoleculeFactory.h"
#include "messages/Random.h"
#include "messages/stream/CRC.h"
#include "portable/Dialogs/Browser/CBrowser.h"
#include "portable/Dialogs/CDialogNotes.h"
#include "portable/Dialogs/CDialogPerformance.h"
#include "portable/Dialogs/Mutator/CDialogMuta.h"
#include "portable/File/CPrefManager.h"
#include "portable/File/DocumentTypes.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Modules/CReplaceDataBase.h"
#include "portable/Panel/graphs/Graph.h"
#include "portable/Panel/parts/KnobGUI.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Port/CPortManager.h"

#include <string>

using namespace NSVostrane;

namespace
{
constexpr int kSlotCount = 4;

// The scripts of the menus between the File menu and the window menu, in
// their order on the bar.
constexpr long kMenu2ID = 600128002;
constexpr long kMenu3ID = 600128003;
constexpr long kMenu6ID = 600128006;
constexpr long kMenu4ID = 600128004;
constexpr long kMenu5ID = 600128005;
constexpr long kMenu10ID = 600128010;

// The editor's documents, as the desktop and the file dialogs know them.
void RegisterDocumentTypes()
{
    CFileType::RegisterFrameworkTypes();
    for (const CFileType* type : {&kPatchFileTypeQ5, &kPerformanceFileTypeQ5, &kPatchListFileType,
                                  &kPrefFileType, &kPatchFileTypeQ4})
        type->Register(kMacCreator);
}
} // namespace

void CEditorApp::Initialize()
{
    CApplication::Initialize();
    RegisterDocumentTypes();
    // Without a book beside the program the help pages fail when asked for.
    CMacHelp::RegisterHelpBook();

    // On screen at once; an exception on the way out destroys it.
    auto splash =
        std::make_unique<CSplashScreenQ5>(TBitmapID(kSplashBitmapID, 1), kSplashMinimumTicks);
    splash->Open();

    SetCloseMenuCommandID(kCloseCommand);
    SetCutMenuCommandID(kCutCommand);
    SetCopyMenuCommandID(kCopyCommand);
    SetPasteMenuCommandID(kPasteCommand);
    SetDeleteMenuCommandID(kDeleteCommand);
    SetSelectAllMenuCommandID(kSelectAllCommand);

    fBitmapsBuilt = true;
    KnobGUI::InitBitmaps();
    Graph::InitBitmaps();

    BuildMenuBar();
    // The desktop shows the menu bar in the program's main window; the
    // editor has no window of its own for it. Closing it asks to quit.
    CABCWindow::Adopt(std::make_unique<CApplicationWindow>())->Prime();

    Rnd_SetSeedC(static_cast<std::uint32_t>(CTimer::GetSystemMS()));
    CRC_Init();

    CreateSingletons();

    // Its destruction waits until it has been shown for its minimum time.
    splash.reset();

    // The floating windows open at the last quit open again, in their order.
    CWindowToggler<CKeyboardFloater>::InitFromPreferences();
    CWindowTogglerEx<CKnobFloater>::InitFromPreferences();
    CWindowTogglerEx<CKnobOverview>::InitFromPreferences();
    CWindowTogglerEx<CSynthFloater>::InitFromPreferences();
    CWindowTogglerEx<CDialogPerformance>::InitFromPreferences();
    CWindowToggler<CDialogNotes>::InitFromPreferences();
    CWindowTogglerEx<CBrowser>::InitFromPreferences();
    CWindowToggler<CDialogMuta>::InitFromPreferences();
    CWindowToggler<CDialogGlobalModifiers>::InitFromPreferences();
}

void CEditorApp::BuildMenuBar()
{
    fMenuBar = std::make_unique<CMenuBar>();
    fAppleMenu = std::make_unique<CMacAppleMenu>(kAboutTextID, kAboutCommand);
    fMenuBar->AppendMenu(fAppleMenu.get());
    fFileMenu = std::make_unique<CMenu>(kFileMenuID);
    fMenuBar->AppendMenu(fFileMenu.get());

    fNewToSlotMenu = HangSlotMenu(kNewToSlotItem, kNewToSlotCommand);
    fOpenToSlotMenu = HangSlotMenu(kOpenToSlotItem, kOpenToSlotCommand);
    fSaveFromSlotMenu = HangSlotMenu(kSaveFromSlotItem, kSaveFromSlotCommand);
    CMenu* owner = nullptr;
    u16 index = 0;
    if (fFileMenu->CommandIDToMenu(kRecentFilesItem, &owner, &index))
    {
        fRecentFilesMenu = std::make_unique<CMenu>();
        owner->SetSubMenu(index, fRecentFilesMenu.get());
    }

    auto append = [this](std::unique_ptr<CMenu>& menu, long id)
    {
        menu = std::make_unique<CMenu>(id);
        fMenuBar->AppendMenu(menu.get());
    };
    append(fMenu2, kMenu2ID);
    append(fMenu3, kMenu3ID);
    append(fMenu6, kMenu6ID);
    append(fMenu4, kMenu4ID);
    append(fMenu5, kMenu5ID);
    append(fMenu10, kMenu10ID);
    append(fWindowMenu, kWindowMenuID);
    fHelpMenu = std::make_unique<CMacHelpMenu>(kHelpMenuID);
    fMenuBar->AppendMenu(fHelpMenu.get());
    fMenuBar->Enable();
}

std::unique_ptr<CMenu> CEditorApp::HangSlotMenu(TMenuCommandID item, TMenuCommandID first)
{
    CMenu* owner = nullptr;
    u16 index = 0;
    if (!fFileMenu->CommandIDToMenu(item, &owner, &index))
        return nullptr;
    auto menu = std::make_unique<CMenu>();
    for (int slot = 0; slot < kSlotCount; ++slot)
    {
        const std::string text = std::string("Slot ") + static_cast<char>('A' + slot);
        menu->AppendItem(text.c_str(), first + static_cast<TMenuCommandID>(slot));
    }
    owner->SetSubMenu(index, menu.get());
    return menu;
}

void CEditorApp::CreateSingletons()
{
    CMoleculeFactory::gFactory = std::make_unique<CMoleculeFactory>();
    fModuleFactory = std::make_unique<CModuleFactory>();
    CModuleFactory::gFactory = fModuleFactory.get();
    fPortManager = std::make_unique<CPortManager>();
    CPortManager::gManager = fPortManager.get();
    fPatchManager = std::make_unique<CPatchManager>();
    CPatchManager::gManager = fPatchManager.get();
    fClipboard = std::make_unique<CClipboard>();
    CClipboard::gClipboard = fClipboard.get();
    CPatchBkgBitmap::gPatchBkgBitmap = std::make_unique<CPatchBkgBitmap>();
    fPrefManager = std::make_unique<CPrefManager>();
    CPrefManager::gPrefManager = fPrefManager.get();
    fPrefManager->ReadFile();
    fReplaceDataBaseMade = true;
    CReplaceDataBase::Create();
    fKnobDragDrop = std::make_unique<CDragDropKnobAssign>();
    CDragDropKnobAssign::gDragDropManager = fKnobDragDrop.get();
    // Last: its morph strip needs the module catalogue. The window list owns
    // it from here; CTBWindow::gToolbar observes it.
    SetToolbar(std::make_unique<CTBWindow>());
}

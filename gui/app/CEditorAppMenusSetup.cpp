// The preparation of the application's menus before one is shown: which
// items are enabled and checked, the recent files and the window list.

#include "gui/app/CEditorApp.h"

#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/windows/CWindowToggler.h"
#include "Vostrane/Core/windows/CWindowTogglerEx.h"
#include "gui/app/EditorMenuCommands.h"
#include "gui/floaters/adjuster/CDialogGlobalModifiers.h"
#include "gui/floaters/keyboard/CKeyboardFloater.h"
#include "gui/floaters/knobs/CKnobFloater.h"
#include "gui/floaters/overview/CKnobOverview.h"
#include "gui/floaters/synth/CSynthFloater.h"
#include "platform/draw/CMacRoman.h"
#include "portable/Dialogs/Browser/CBrowser.h"
#include "portable/Dialogs/CDialogNotes.h"
#include "portable/Dialogs/Mutator/CDialogMuta.h"
#include "portable/File/CPrefManager.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Port/CPortManager.h"
#include "portable/Port/CSynth.h"
#include "portable/Utility/NamedRanges.h"

using namespace NSEditorMenuCommands;

namespace
{

using NSVostrane::CMenu;
using NSVostrane::CMenuBar;
using TPortNumber = CPortManager::TPortNumber;

// The facts the items depend on, taken once per preparation.
struct SMenuFacts
{
    // Null without a patch manager or without a patch in front; several items then go by the slot
    // focus instead.
    CPatch* fTopPatch = nullptr;
    bool fSlotFocus = false;
    // The top patch is connected through a Turvik port.
    bool fTopPatchOnTurvik = false;
    // The focused slot's port is a Turvik port.
    bool fFocusOnTurvik = false;
};

// Without a port manager only the top patch is filled in and the other facts stay false. A true
// fSlotFocus therefore also tells the later steps that the port manager exists.
SMenuFacts TakeFacts()
{
    SMenuFacts facts;
    CPortManager const* ports = CPortManager::gManager;
    if (CPatchManager::gManager != nullptr)
        facts.fTopPatch = CPatchManager::gManager->GetTopPatch();
    if (ports == nullptr)
        return facts;
    facts.fSlotFocus = ports->DoesSlotFocusExist();
    // The port number is asked only of a connected patch, so a local patch counts as not being on
    // a Turvik port.
    if (facts.fTopPatch != nullptr && facts.fTopPatch->IsConnected())
        facts.fTopPatchOnTurvik =
            ports->GetPortType(TPortNumber(facts.fTopPatch->GetPortNumber())) == Port::kTurvik;
    if (facts.fSlotFocus)
        facts.fFocusOnTurvik =
            ports->GetPortType(TPortNumber(ports->GetFocusedPort().fValue)) == Port::kTurvik;
    return facts;
}

// A patch in front decides alone: it must belong to a performance and not be on a Turvik port,
// whatever slot has the focus. Only without a top patch does the focused slot decide.
void SetupSlotItems(CMenuBar& bar, SMenuFacts const& facts)
{
    const bool enabled = facts.fTopPatch != nullptr
                             ? !facts.fTopPatchOnTurvik && facts.fTopPatch->IsPerformancePatch()
                             : !facts.fFocusOnTurvik && facts.fSlotFocus;
    for (TMenuCommandID command : {kNewInSlotMenu, kOpenToSlotMenu, kSaveFromSlotMenu})
        bar.SetMenuItemEnable(command, enabled);
    // One run covers the commands of all slots, from the first kNewInSlot to the last
    // kSaveFromSlot. It relies on their numbers lying together, since any other command numbered
    // between them would be switched as well.
    for (TMenuCommandID command = kNewInSlot; command < kSaveFromSlot + kSlotCount; ++command)
        bar.SetMenuItemEnable(command, enabled);
}

void SetupRecentFiles(CMenuBar& bar)
{
    CPrefManager const* prefs = CPrefManager::gPrefManager;
    const NSVostrane::u16 count = prefs != nullptr ? prefs->GetNumberOfRecentFiles() : 0;
    bar.SetMenuItemEnable(kRecentFilesMenu, count > 0);
    CMenu* fileMenu = nullptr;
    NSVostrane::u16 index = 0;
    // The lookup yields the menu holding the recent files item and the item's position there; the
    // submenu to fill hangs at that position.
    if (!bar.CommandIDToMenu(kRecentFilesMenu, &fileMenu, &index))
        return;
    CMenu* recent = fileMenu->GetSubMenu(index);
    if (recent == nullptr)
        return;
    // The submenu is rebuilt on each preparation, so the old entries must go first or they would
    // pile up.
    recent->DeleteAllItems();
    // The position n serves both as the index into the preferences and as the offset of the
    // command. The entry at n = 3 gets kRecentFile + 3, so skipping or sorting entries here would
    // break that match.
    for (NSVostrane::u16 n = 0; n < count && n < kMaxRecentItems; ++n)
    {
        // Menu items are Mac Roman text; the path is the file system's.
        const std::string shown = ShortenRecentFileName(
            NSPlatform::CMacRoman::FromUtf8(prefs->GetRecentFileName(n, nullptr, nullptr)));
        recent->AppendItem(shown.c_str(), kRecentFile + n);
    }
}

// With a patch in front, settings need a performance patch off the Turvik ports, and connecting
// further needs it to be unconnected while a slot has the focus. Without one, the focused slot
// alone can enable the settings, and connecting stays disabled.
void SetupPerformanceItems(CMenuBar& bar, SMenuFacts const& facts)
{
    bool settings = false;
    bool connect = false;
    if (facts.fTopPatch != nullptr)
    {
        if (!facts.fTopPatchOnTurvik)
        {
            settings = facts.fTopPatch->IsPerformancePatch();
            connect = settings && !facts.fTopPatch->IsConnected() && facts.fSlotFocus;
        }
    }
    else
        settings = facts.fSlotFocus && !facts.fFocusOnTurvik;
    bar.SetMenuItemEnable(kPerformanceSettings, settings);
    bar.SetMenuItemEnable(kConnectPerformance, connect);
}

void SetupSynthItems(CMenuBar& bar, SMenuFacts const& facts)
{
    CPortManager const* ports = CPortManager::gManager;
    bar.SetMenuItemEnable(kSynthSettings, ports != nullptr && ports->IsSynthSettingsEditable());
    // This return also guards the use of ports below: the focus fact is true only if a port
    // manager was found. Without a focus, the items that follow are not touched here.
    if (!facts.fSlotFocus)
        return;
    bar.SetMenuItemEnable(kShowFocusedSlot, true);
    bar.SetMenuItemEnable(kBankUpload, !facts.fFocusOnTurvik);
    bar.SetMenuItemEnable(kRequestDump, !facts.fFocusOnTurvik);
    CSynth const* synth = ports->GetSynth(TPortNumber(ports->GetFocusedPort().fValue));
    const bool fileProtected =
        synth != nullptr && synth->GetSynthDataSystemInfo().IsFileProtected();
    // File protection holds back only the download to the bank; upload and dump depend on the port
    // type alone. A missing synth counts as not protected.
    bar.SetMenuItemEnable(kBankDownload, !facts.fFocusOnTurvik && !fileProtected);
}

void RemoveObsoleteItems(CMenuBar& bar)
{
    CMenu* menu = nullptr;
    NSVostrane::u16 index = 0;
    // Each deletion can shift the items after it, so the position is looked up afresh on every
    // pass. The loop ends once no item carries kObsoleteItem.
    while (bar.CommandIDToMenu(kObsoleteItem, &menu, &index))
        menu->DeleteItem(index);
}

void SetupWindowItems(CMenuBar& bar)
{
    // Each item stays enabled; one is checked while its floating window is
    // open. The toolbar's item shows its size.
    bar.SetMenuItem(kParameterPages, true, NSVostrane::CWindowTogglerEx<CKnobFloater>::IsOpen());
    bar.SetMenuItem(kPatchSettings, true, NSVostrane::CWindowTogglerEx<CSynthFloater>::IsOpen());
    // This toggler has its floater fetched, and a non-null one counts as open; the Ex kind is
    // asked through IsOpen instead.
    const bool keyboardOpen = NSVostrane::CWindowToggler<CKeyboardFloater>::GetFloater() != nullptr;
    bar.SetMenuItem(kVirtualKeyboard, true, keyboardOpen);
    const bool notesOpen = NSVostrane::CWindowToggler<CDialogNotes>::GetFloater() != nullptr;
    bar.SetMenuItem(kNotes, true, notesOpen);
    bar.SetMenuItem(kBrowser, true, NSVostrane::CWindowTogglerEx<CBrowser>::IsOpen());
    bar.SetMenuItem(kParameterOverview, true,
                    NSVostrane::CWindowTogglerEx<CKnobOverview>::IsOpen());
    const bool mutatorOpen = NSVostrane::CWindowToggler<CDialogMuta>::GetFloater() != nullptr;
    bar.SetMenuItem(kPatchMutator, true, mutatorOpen);
    const bool adjusterOpen =
        NSVostrane::CWindowToggler<CDialogGlobalModifiers>::GetFloater() != nullptr;
    bar.SetMenuItem(kPatchAdjuster, true, adjusterOpen);
    bar.SetMenuItem(kToolbarSize, true, CEditorApp::IsToolbarExtended());
}

// The open windows head the window menu (the one holding the floating
// windows' items), a divider under them.
void InsertWindowList(CMenuBar& bar)
{
    CMenu* windowMenu = nullptr;
    NSVostrane::u16 index = 0;
    if (!bar.CommandIDToMenu(kParameterPages, &windowMenu, &index))
        return;
    // The count before the insertion gives the divider's place. With 10 items before and 3 windows
    // added, the menu counts 13, and 13 - 10 puts the divider at position 3, right under the
    // windows.
    const NSVostrane::u16 before = windowMenu->CountItems();
    if (!windowMenu->InsertWindowList(0, 0))
        return;
    NSVostrane::CMenuItemInfo divider;
    divider.fItemType = NSVostrane::CMenuItemInfo::kTypeDivider;
    divider.fAutoDeleteFlag = true;
    windowMenu->InsertItem(static_cast<NSVostrane::u16>(windowMenu->CountItems() - before),
                           &divider);
}

} // namespace

namespace NSEditorMenuCommands
{

// Keeps the first folder and the end of a long name, with dots between, at exactly
// kMaxRecentItemLength characters. The caller converts to Mac Roman first, where a character is
// one byte, so a cut can't split one.
std::string ShortenRecentFileName(std::string const& name)
{
    if (name.size() <= kMaxRecentItemLength)
        return name;
    constexpr std::size_t kHeadSearchStart = 4;
    constexpr std::size_t kLastHeadSeparator = 60;
    constexpr char kEllipsis[] = "...";
    std::string head;
    // Starting at index 4 skips the leading slash. In "/home/ann/x" the slash at index 5 is found
    // and the head becomes "/home/"; a first folder that is too long leaves the head empty.
    const std::size_t separator = name.find('/', kHeadSearchStart);
    if (separator != std::string::npos && separator <= kLastHeadSeparator)
        head = name.substr(0, separator + 1);
    // The head has at most 61 characters and the dots 3, so kMaxRecentItemLength must be at least
    // 64 or this unsigned subtraction wraps round. For "/home/" the tail gets the maximum less 9.
    const std::size_t tail = kMaxRecentItemLength - head.size() - (sizeof kEllipsis - 1);
    return head + kEllipsis + name.substr(name.size() - tail);
}

} // namespace NSEditorMenuCommands

// Takes the facts once and hands them to the helpers, so those items are judged by the same state.
// The base class's own preparation comes last.
void CEditorApp::SetupMenus(NSVostrane::CMenuBar* bar)
{
    if (bar == nullptr)
        return;
    const SMenuFacts facts = TakeFacts();

    // Quit was the desktop's own item where the design comes from; here it
    // is the program's, and it is always there.
    for (TMenuCommandID command : {kNewPatch, kNewPerformance, kOpen, kQuitCommand})
        bar->SetMenuItemEnable(command, true);
    SetupSlotItems(*bar, facts);
    // These items ask for a patch with a view anywhere, not for a patch in front.
    const bool anyWindow = CPatchManager::gManager != nullptr &&
                           CPatchManager::gManager->GetNumberOfPatchesWithView() > 0;
    for (TMenuCommandID command :
         {kCloseAllPatchWindows, kSave, kSaveAs, kSaveAll, kSaveDefaultPatch1, kSaveDefaultPatch2})
        bar->SetMenuItemEnable(command, anyWindow);
    SetupRecentFiles(*bar);
    SetupPerformanceItems(*bar, facts);
    SetupSynthItems(*bar, facts);
    bar->SetMenuItemEnable(kOptions, true);
    RemoveObsoleteItems(*bar);
    SetupWindowItems(*bar);
    bar->SetMenuItemEnable(kAbout, true);
    InsertWindowList(*bar);
    bar->SetMenuItemEnable(kKeyboardShortcuts, true);
    bar->SetMenuItemEnable(kWebPage, true);
    NSVostrane::CApplication::SetupMenus(bar);
}

// The application's menu commands: which operation each command id runs and
// how its failures reach the user. The operations themselves are in
// CEditorAppMenusFiles.cpp (documents), CEditorAppMenusSlots.cpp (the
// instrument's slots) and CEditorAppMenusHelp.cpp (help, web page, toolbar);
// the enabling of the items in CEditorAppMenusSetup.cpp.

#include "gui/app/CEditorApp.h"

#include "Vostrane/Core/dialogs/CModalDialog.h"
#include "Vostrane/Core/windows/CWindowToggler.h"
#include "Vostrane/Core/windows/CWindowTogglerEx.h"
#include "gui/app/EditorMenuCommands.h"
#include "gui/app/EditorMenuGuards.h"
#include "gui/floaters/adjuster/CDialogGlobalModifiers.h"
#include "gui/floaters/keyboard/CKeyboardFloater.h"
#include "gui/floaters/knobs/CKnobFloater.h"
#include "gui/floaters/overview/CKnobOverview.h"
#include "gui/floaters/synth/CSynthFloater.h"
#include "portable/Dialogs/Browser/CBrowser.h"
#include "portable/Dialogs/CDialogAbout.h"
#include "portable/Dialogs/CDialogNotes.h"
#include "portable/Dialogs/CDialogOptions.h"
#include "portable/Dialogs/CDialogPatchDownload.h"
#include "portable/Dialogs/CDialogPatchUpload.h"
#include "portable/Dialogs/CDialogPerformance.h"
#include "portable/Dialogs/CDialogSynthSettings.h"
#include "portable/Dialogs/Mutator/CDialogMuta.h"
#include "portable/File/XFileBase.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Port/CPortManager.h"

#include <memory>

namespace
{

using namespace NSEditorMenuCommands;
using namespace NSEditorMenuGuards;

// Tests a half-open range: with first 121 and count 4, commands 121 to 124 pass and 125 does not,
// so neighbouring submenus can use adjoining blocks of ids.
bool InRange(TMenuCommandID command, TMenuCommandID first, TMenuCommandID count)
{
    return command >= first && command < first + count;
}

// Turns a command into its index within a block, from 0: 123 with first 121 gives 2. Call it only
// after InRange has accepted the command for the same first, because the narrowing cast would wrap
// a negative or large difference into a wrong but plausible index.
unsigned char Offset(TMenuCommandID command, TMenuCommandID first)
{
    return static_cast<unsigned char>(command - first);
}

// A bank transfer dialog for the focused port; nothing without a focused
// port that has a synth.
template <class TDialog> void RunBankDialog()
{
    // The manager exists only between Initialize and Dispose, so the pointer is tested before any
    // use.
    CPortManager const* ports = CPortManager::gManager;
    if (ports == nullptr)
        return;
    // Read once, so that the port checked below is the same one the dialog gets.
    const CPortManager::TPortNumberOrNone focused = ports->GetFocusedPort();
    // The order matters: the kNone test comes first and short-circuits, so a TPortNumber is never
    // built from the value that means no port.
    if (focused.fValue == CPortManager::TPortNumberOrNone::kNone ||
        !ports->IsPortActive(CPortManager::TPortNumber(focused.fValue)))
        return;
    // The dialog receives the port number at construction, and its ownership passes to RunCentred.
    NSVostrane::CModalDialog::RunCentred(
        std::make_unique<TDialog>(CPortManager::TPortNumber(focused.fValue)));
}

// The settings of the focused synth, edited in their dialog; nothing without
// a focused synth.
void OpenSynthSettings()
{
    CPortManager const* ports = CPortManager::gManager;
    // Leaves before the conversion below when no slot has the focus; that conversion makes no
    // kNone test of its own and relies on this check.
    if (ports == nullptr || !ports->DoesSlotFocusExist())
        return;
    const CPortManager::TPortNumber port(ports->GetFocusedPort().fValue);
    NSVostrane::CModalDialog::RunCentred(
        std::make_unique<CDialogSynthSettings>(NSVostrane::CApplication::Get(), port));
}

} // namespace

// Dispatches in two stages: blocks of consecutive ids are matched first and turned into an index,
// then single commands go through the switch. Each branch returns, so the order of the range tests
// would decide the outcome if two blocks overlapped. The wrapper around an operation chooses how
// its failures are handled, so a new command needs both an operation and a fitting wrapper. The
// bar argument is used only when the command falls through to the framework.
void CEditorApp::HandleMenuSelection(NSVostrane::CMenuBar* bar, TMenuCommandID command)
{
    if (InRange(command, kRecentFile, kMaxRecentItems))
    {
        // The recent file's index is its distance from kRecentFile, so the submenu must number its
        // items in list order without gaps.
        Opening([&] { HandleMenuFileOpenRecent(Offset(command, kRecentFile)); },
                EOtherFailure::kPassOn);
        return;
    }
    if (InRange(command, kNewInSlot, kSlotCount))
    {
        // The slot comes from the command alone: the first id of the block means slot 0, the next
        // slot 1.
        ReportingAnyFailure([&] { HandleMenuFileNewTo(Offset(command, kNewInSlot)); });
        return;
    }
    if (InRange(command, kOpenToSlot, kSlotCount))
    {
        // The three ways of opening a document differ in their second argument: kSwallow here,
        // kPassOn for a recent file and kDeferredAlert for the plain Open command.
        Opening([&] { HandleMenuFileOpenTo(Offset(command, kOpenToSlot)); },
                EOtherFailure::kSwallow);
        return;
    }
    if (InRange(command, kSaveFromSlot, kSlotCount))
    {
        SavingAs([&] { HandleMenuFileSaveFrom(Offset(command, kSaveFromSlot)); });
        return;
    }
    switch (command)
    {
    case kNewPatch:
        // The flag selects what is made: false a patch, true a performance in the next case.
        ReportingAnyFailure([&] { HandleMenuFileNew(false); });
        return;
    case kNewPerformance:
        ReportingAnyFailure([&] { HandleMenuFileNew(true); });
        return;
    case kOpen:
        Opening([&] { HandleMenuFileOpen(); }, EOtherFailure::kDeferredAlert);
        return;
    case kSave:
        Swallowing([&] { HandleMenuFileSave(); });
        return;
    case kSaveAs:
        SavingAs([&] { HandleMenuFileSaveAs(); });
        return;
    case kCloseAllPatchWindows:
        // Without a patch manager the command is still consumed here and does not go on to the
        // framework.
        if (CPatchManager::gManager != nullptr)
            CPatchManager::gManager->TryClosingAllPatchViews();
        return;
    case kSaveAll:
        // Performances are saved before the patches. This call is static and runs even without a
        // patch manager, whereas saving the patches needs the object.
        CPerformanceManager::SaveAll();
        if (CPatchManager::gManager != nullptr)
            CPatchManager::gManager->SaveAllPatches();
        return;
    case kSaveDefaultPatch1:
    case kSaveDefaultPatch2:
        // The two case labels admit no other command, so testing for the first is enough:
        // kSaveDefaultPatch1 gives 1, kSaveDefaultPatch2 gives 2.
        SavingDefault([&] { HandleDefaultPatchSave(command == kSaveDefaultPatch1 ? 1 : 2); });
        return;
    case kQuitCommand:
        // Only a request: edited patches are asked about later in SaveAllPriorToCloseAll, where
        // the user can still abandon the quit.
        RequestQuit();
        return;
    case kConnectPerformance:
        ReportingAnyFailure([&] { ConnectTopPerformance(); });
        return;
    case kShowFocusedSlot:
        Swallowing([&] { ShowFocusedSlot(); });
        return;
    case kRequestDump:
        ReportingAnyFailure([&] { RequestDump(); });
        return;
    case kBankUpload:
        // Upload and download share the port checks in RunBankDialog and differ only in the dialog
        // type. With no usable port the command ends quietly, since that is an early return and
        // not a failure.
        ReportingAnyFailure([] { RunBankDialog<CDialogPatchUpload>(); });
        return;
    case kBankDownload:
        ReportingAnyFailure([] { RunBankDialog<CDialogPatchDownload>(); });
        return;
    case kKeyboardShortcuts:
        OpenShortcutsHelpPage();
        return;
    case kWebPage:
        OpenWebPage();
        return;
    case kToolbarSize:
        ReportingAnyFailure([&] { ToggleToolbarSize(); });
        return;
    case kOptions:
        // Shown, not run: the user edits on while it is open. Its failures
        // go on to the event loop's report.
        CDialogOptions::Run();
        return;
    case kAbout:
        Swallowing([&] { CDialogAbout::Run(); });
        return;
    case kParameterPages:
        // For the window commands from here to kPatchSettings the template argument alone names
        // the window, so the same command serves to show it and to put it away.
        ReportingAnyFailure([] { NSVostrane::CWindowTogglerEx<CKnobFloater>::Toggle(); });
        return;
    case kParameterOverview:
        ReportingAnyFailure([] { NSVostrane::CWindowTogglerEx<CKnobOverview>::Toggle(); });
        return;
    case kPerformanceSettings:
        ReportingAnyFailure([] { NSVostrane::CWindowTogglerEx<CDialogPerformance>::Toggle(); });
        return;
    case kNotes:
        ReportingAnyFailure([] { NSVostrane::CWindowToggler<CDialogNotes>::Toggle(); });
        return;
    case kBrowser:
        ReportingAnyFailure([] { NSVostrane::CWindowTogglerEx<CBrowser>::Toggle(); });
        return;
    case kPatchMutator:
        ReportingAnyFailure([] { NSVostrane::CWindowToggler<CDialogMuta>::Toggle(); });
        return;
    case kPatchAdjuster:
        ReportingAnyFailure([] { NSVostrane::CWindowToggler<CDialogGlobalModifiers>::Toggle(); });
        return;
    case kVirtualKeyboard:
        ReportingAnyFailure([] { NSVostrane::CWindowToggler<CKeyboardFloater>::Toggle(); });
        return;
    case kPatchSettings:
        ReportingAnyFailure([] { NSVostrane::CWindowTogglerEx<CSynthFloater>::Toggle(); });
        return;
    case kSynthSettings:
        // The focus check sits inside OpenSynthSettings, so choosing this without a focused synth
        // does nothing and reports nothing.
        ReportingAnyFailure([] { OpenSynthSettings(); });
        return;
    default:
        // The menu bar's own commands (the window list) and the rest.
        NSVostrane::CApplication::HandleMenuSelection(bar, command);
        return;
    }
}

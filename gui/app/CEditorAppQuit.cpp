// The editor's quit: the question before the windows close, the clean-up
// after the event loop and the disposal of what the start made.

#include "gui/app/CEditorApp.h"

#include "Vostrane/Core/menus/CMacAppleMenu.h"
#include "Vostrane/Core/menus/CMacHelpMenu.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/windows/CApplicationToolbar.h"
#include "Vostrane/Core/windows/CWindowToggler.h"
#include "Vostrane/Core/windows/CWindowTogglerEx.h"
#include "gui/PatchWindow/CPatchBkgBitmap.h"
#include "gui/clipboard/CClipboard.h"
#include "gui/floaters/adjuster/CDialogGlobalModifiers.h"
#include "gui/floaters/keyboard/CKeyboardFloater.h"
#include "gui/floaters/knobs/CDragDropKnobAssign.h"
#include "gui/floaters/knobs/CKnobFloater.h"
#include "gui/floaters/overview/CKnobOverview.h"
#include "gui/floaters/synth/CSynthFloater.h"
#include "messages/CMoleculeFactory.h"
#include "portable/Dialogs/Browser/CBrowser.h"
#include "portable/Dialogs/CDialogNotes.h"
#include "portable/Dialogs/CDialogPerformance.h"
#include "portable/Dialogs/Mutator/CDialogMuta.h"
#include "portable/File/CPrefManager.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Modules/CReplaceDataBase.h"
#include "portable/Panel/graphs/Graph.h"
#include "portable/Panel/parts/KnobGUI.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Port/CPortManager.h"

namespace
{
// Deletes the singleton and clears its observing static when it is that one.
template <class T> void Release(std::unique_ptr<T>& owned, T*& observer)
{
    if (observer == owned.get())
        observer = nullptr;
    owned.reset();
}
} // namespace

bool CEditorApp::SaveAllPriorToCloseAll()
{
    if (fPatchManager != nullptr)
    {
        if (!fPatchManager->SaveAllPatchesWithAlert())
            return false;
        // Closing their windows asks nothing more.
        fPatchManager->MarkAllPatchesAsNotEdited();
    }
    // Only a quit that goes on keeps which floating windows were open, in
    // their order.
    NSVostrane::CWindowToggler<CKeyboardFloater>::WriteStateToPreferences();
    NSVostrane::CWindowTogglerEx<CKnobFloater>::WriteStateToPreferences();
    NSVostrane::CWindowTogglerEx<CKnobOverview>::WriteStateToPreferences();
    NSVostrane::CWindowTogglerEx<CSynthFloater>::WriteStateToPreferences();
    NSVostrane::CWindowTogglerEx<CDialogPerformance>::WriteStateToPreferences();
    NSVostrane::CWindowToggler<CDialogNotes>::WriteStateToPreferences();
    NSVostrane::CWindowTogglerEx<CBrowser>::WriteStateToPreferences();
    NSVostrane::CWindowToggler<CDialogMuta>::WriteStateToPreferences();
    NSVostrane::CWindowToggler<CDialogGlobalModifiers>::WriteStateToPreferences();
    return true;
}

void CEditorApp::CleanUp()
{
    if (fPrefManager != nullptr)
        fPrefManager->SaveFile();
    if (fPatchManager != nullptr)
        fPatchManager->DeleteAll();
    if (fClipboard != nullptr)
        fClipboard->Clear();
}

void CEditorApp::Dispose()
{
    Release(fKnobDragDrop, CDragDropKnobAssign::gDragDropManager);
    // The toolbar's morph strip uses the module catalogue: it goes first.
    if (GetToolbar() != nullptr)
        SetToolbar(nullptr);
    Release(fPatchManager, CPatchManager::gManager);
    // Closes every port and with it its receive thread.
    Release(fPortManager, CPortManager::gManager);
    CPerformanceManager::DeleteAll();
    CMoleculeFactory::gFactory.reset();
    Release(fModuleFactory, CModuleFactory::gFactory);
    Release(fClipboard, CClipboard::gClipboard);
    CPatchBkgBitmap::gPatchBkgBitmap.reset();
    Release(fPrefManager, CPrefManager::gPrefManager);
    if (fReplaceDataBaseMade)
    {
        CReplaceDataBase::Destroy();
        fReplaceDataBaseMade = false;
    }
    if (fBitmapsBuilt)
    {
        KnobGUI::DisposeBitmaps();
        Graph::DisposeBitmaps();
        fBitmapsBuilt = false;
    }
    fAppleMenu.reset();
    fFileMenu.reset();
    fNewToSlotMenu.reset();
    fOpenToSlotMenu.reset();
    fSaveFromSlotMenu.reset();
    fRecentFilesMenu.reset();
    fMenu2.reset();
    fMenu3.reset();
    fMenu6.reset();
    fMenu4.reset();
    fMenu5.reset();
    fMenu10.reset();
    fWindowMenu.reset();
    fHelpMenu.reset();
    fMenuBar.reset();
}

// The editor's idle chain, its deferred alert and the keys it looks at.

#include "gui/app/CEditorApp.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/app/DeferredAlert.h"
#include "gui/app/CSingleEditor.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"

#include <string>
#include <utility>

using namespace NSVostrane;

void CEditorApp::Idle()
{
    CApplication::Idle();
    if (CPortManager::gManager != nullptr)
        CPortManager::gManager->Idle();
    // Performances first: a deleted performance's slot patches are then
    // deleted by the patch manager in the same pass.
    if (CPatchManager::gManager != nullptr)
    {
        CPerformanceManager::Idle();
        CPatchManager::gManager->Idle();
    }
    ShowDeferredAlert();
    if (fSingleEditor)
        fSingleEditor->Serve();
}

void CEditorApp::AdoptSingleEditor(std::unique_ptr<CSingleEditor> single)
{
    fSingleEditor = std::move(single);
}

void CEditorApp::ShowDeferredAlert()
{
    // Cleared before it is shown: an alert that fails is not shown again,
    // and the alert's own loop (which idles) does not show it twice.
    const s32 id = NSVostrane::TakeDeferredAlert();
    if (id == 0)
        return;
    const std::string text = std::exchange(NSVostrane::gDeferredAlertText, std::string());
    if (text.empty())
        CAlertBox::DoDefaultAlert(id);
    else
        CAlertBox::DoDefaultAlert(id, text.c_str());
}

void CEditorApp::HandleKeyDownUp(const CKeySpec* key)
{
    // Control+Tab (the desktop's Ctrl+Tab) selects the next patch window,
    // with Shift the previous one.
    if (key->fState == CKeySpec::kDown && key->fVirtualKey == CKeySpec::kTab &&
        key->fModifiers.MacIsControlKeyDown() && CPatchManager::gManager != nullptr)
    {
        if (key->fModifiers.IsShiftKeyDown())
            CPatchManager::gManager->SelectPrevPatchView();
        else
            CPatchManager::gManager->SelectNextPatchView();
    }
    CApplication::HandleKeyDownUp(key);
}

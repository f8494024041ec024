/*
 * Keeps the patch window and its patch in step through fPatch. SetupState carries the patch's
 * title, edited mark and splitter place over to the window when they have changed. Activate and
 * Deactivate tell the patch about focus, and Idle, Click and DoContextMenu do nothing while it is
 * locked. The rest forward to the patch or to the base class.
 */
#include "gui/PatchWindow/CPatchView.h"

#include "platform/window/CNativeWindow.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"

void CPatchView::SetupState()
{
    if (fPatch->GetWindowName() != fWindowTitle)
    {
        fWindowTitle = fPatch->GetWindowName();
        SetTitle(fWindowTitle.c_str());
    }
    const NSVostrane::s32 edited = fPatch->ShowsEdited() ? 1 : 0;
    // Compared with the value last shown, so that the native window is told only when the mark
    // flips and not on each pass.
    if (edited != fShownEdited)
    {
        fShownEdited = edited;
        if (NSPlatform::CNativeWindow* native = GetNative())
            native->SetModified(edited != 0);
    }
    // A header from the instrument or a document may move the splitter.
    if (SplitterMoved())
        PositionSubViews();
    NSVostrane::CDocumentWindow::SetupState();
}

std::string CPatchView::GetWindowsMenuName() const
{
    return fPatch->GetWindowsMenuName();
}

void CPatchView::Activate()
{
    if (CPatchManager::gManager != nullptr)
        CPatchManager::gManager->ZMoveToTop(this);
    NSVostrane::CDocumentWindow::Activate();
    // A patch whose slot is disabled does not take the focus, even though its window becomes the
    // active one.
    if (!fPatch->IsTrulyFocused() && fPatch->IsSlotEnabled())
        fPatch->SetTrulyFocused();
    ForceSetupPass();
}

void CPatchView::Deactivate()
{
    // Unfinished user actions end before the base class deactivates the window.
    fPatch->AbortUserActions();
    NSVostrane::CDocumentWindow::Deactivate();
    ForceSetupPass();
}

void CPatchView::Idle()
{
    // A locked patch holds back the base class's idle work too, not just its own.
    if (fPatch->IsLocked())
        return;
    fPatch->Idle();
    NSVostrane::CDocumentWindow::Idle();
}

void CPatchView::Click(NSVostrane::CClickSpec const& spec)
{
    if (fPatch->IsLocked())
        return;
    NSVostrane::CDocumentWindow::Click(spec);
}

void CPatchView::DoContextMenu(NSVostrane::CLocalPoint const& point)
{
    if (fPatch->IsLocked())
        return;
    NSVostrane::CDocumentWindow::DoContextMenu(point);
}

NSVostrane::u32 CPatchView::GetContextHelpID()
{
    return static_cast<NSVostrane::u32>(fPatch->GetContextIdForFocus());
}

void CPatchView::Draw()
{
    NSVostrane::CDocumentWindow::Draw();
}

void CPatchView::UpdateGraphics()
{
    NSVostrane::CDocumentWindow::UpdateGraphics();
}

bool CPatchView::IsLocked() const
{
    return fPatch->IsLocked();
}

bool CPatchView::IsPatchConnected() const
{
    return fPatch->IsConnected();
}

bool CPatchView::IsSlotEnabled() const
{
    return fPatch->IsSlotEnabled();
}

void CPatchView::RequestPatchHeaderChange(CPatchHeader const& header)
{
    fPatch->RequestPatchHeaderChange(header);
}

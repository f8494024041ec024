// The patch's side of its window: opening, selecting and closing it, the
// patch-wide display settings passed to its canvases, and the LEDs dealt out
// to them.

#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/PatchWindow/CPatchView.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/document/CPatchLoad.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Port/CLedBlinkData.h"
#include "portable/Port/CSynth.h"

#include <memory>

void CPatch::OpenPatchView(NSVostrane::CGlobalRect const* frame)
{
    if (fPatchView != nullptr)
    {
        fPatchView->Select();
        return;
    }
    ClearEditedFlag();
    SetWindowName();
    if (frame == nullptr && !fRememberedFrame.IsEmpty())
        frame = &fRememberedFrame;
    // The window list owns the window from the start; a window that fails to
    // show is taken back and deleted, and its destructor makes the patch
    // forget it again.
    fPatchView = NSVostrane::CABCWindow::Adopt(std::make_unique<CPatchView>(this, frame));
    try
    {
        fPatchView->UpdateVelorixGraphics();
        fPatchView->Prime();
        if (CPatchManager::gManager != nullptr)
            CPatchManager::gManager->ZMoveToTop(fPatchView);
    }
    catch (...)
    {
        if (fPatchView != nullptr)
            NSVostrane::CABCWindow::Take(fPatchView).reset();
        fPatchView = nullptr;
        throw;
    }
}

void CPatch::HandlePatchViewDestruction()
{
    if (fPatchView != nullptr)
        fPatchView->GetFrameRect(&fRememberedFrame);
    fPatchView = nullptr;
    ClearEditedFlag();
}

void CPatch::PatchViewSelect()
{
    if (fPatchView != nullptr)
        fPatchView->Select();
}

void CPatch::ViewTryClosing()
{
    if (fPatchView != nullptr)
        fPatchView->TryClosing();
}

CPatchBackground* CPatch::GetBkg(NSFile_V7::EContext context) const
{
    return fPatchView != nullptr ? fPatchView->GetBkg(context, 0) : nullptr;
}

void CPatch::SetCableStyle(ECableStyle style)
{
    if (fPatchView != nullptr)
        fPatchView->SetCableStyle(style);
}

void CPatch::SetMutaLockVisible(bool visible)
{
    if (fPatchView != nullptr)
        fPatchView->SetMutaLockVisible(visible);
}

void CPatch::ShakeCables()
{
    if (fPatchView != nullptr)
        fPatchView->ShakeCables();
}

void CPatch::SetFocusedMorphGroup(TMorphGroup)
{
    // The group itself lives in the main toolbar; the patch's part is to
    // redraw the module graphics of its window.
    if (fPatchView != nullptr)
        fPatchView->UpdateVelorixGraphics();
}

// ---- LEDs

void CPatch::UpdateBlink()
{
    if (!IsAcceptingLEDBlink())
        return;
    CLedBlinkData const& data = GetSynth()->GetLedBlinkData(fSlot);
    if (!data.IsChanged())
        return;
    // Dealt out over the LED panels of the voice area first, then the FX
    // area, once both areas' loads tell which modules run.
    if (!fPatchLoad->IsLoadReported(NSFile_V7::kVoiceArea) ||
        !fPatchLoad->IsLoadReported(NSFile_V7::kFXArea))
        return;
    unsigned char dual = 0;
    unsigned char multi = 0;
    for (const NSFile_V7::EContext context : {NSFile_V7::kVoiceArea, NSFile_V7::kFXArea})
        if (CPatchBackground* canvas = GetBkg(context))
            canvas->UpdateBlink(data, dual, multi);
}

void CPatch::ZeroLedBlinkData()
{
    if (fPatchView == nullptr)
        return;
    CLedBlinkData zeros;
    zeros.ZeroData();
    unsigned char dual = 0;
    unsigned char multi = 0;
    for (const NSFile_V7::EContext context : {NSFile_V7::kVoiceArea, NSFile_V7::kFXArea})
        if (CPatchBackground* canvas = GetBkg(context))
            canvas->UpdateBlink(zeros, dual, multi);
}

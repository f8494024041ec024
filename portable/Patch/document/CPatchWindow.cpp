// The patch's side of its window, the one place where the patch reaches its
// views: opening, selecting and closing the window, its order and the save
// alert, the browser's keyboard focus kept while patch windows open
// (CBrowserFocus), the patch-wide display settings, the model changes passed
// to the canvases, the LEDs dealt out to them, and the selection drag handed
// to the application's clipboard.

#include "Vostrane/Core/windows/CABCWindow.h"
#include "Vostrane/Core/windows/CWindowTogglerEx.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/clipboard/CClipboard.h"
#include "gui/toolbar/CTBWindow.h"
#include "platform/window/CWindowSystem.h"
#include "portable/Dialogs/Browser/CBrowser.h"
#include "portable/Dialogs/CFilePortUtils.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/document/CBrowserFocus.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/document/CPatchLoad.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Port/CLedBlinkData.h"
#include "portable/Port/CSynth.h"

#include <memory>

void CPatch::OpenPatchView(NSVostrane::CGlobalRect const* frame)
{
    // A patch has one window at most. When it is open already it is only selected, and the given
    // frame is ignored.
    if (fPatchView != nullptr)
    {
        fPatchView->Select();
        return;
    }
    // A patch that no document stands behind (a synth's slot) starts its
    // window unedited; a document's patch keeps its mark, so that a slot
    // window brought back still shows it.
    if (!fEditedMark.HasSavedImage())
        ClearEditedFlag();
    SetWindowName();
    // The caller's frame comes first, then the one kept when the last window was destroyed. With
    // neither, the view gets a null frame.
    if (frame == nullptr && !fRememberedFrame.IsEmpty())
        frame = &fRememberedFrame;
    // Taken before the window is created, because opening it can move the keyboard focus away from
    // the browser.
    const CBrowserFocus browserFocus = CBrowserFocus::Remember();
    // The window list owns the window from the start; a window that fails to
    // show is taken back and deleted, and its destructor makes the patch
    // forget it again.
    fPatchView = NSVostrane::CABCWindow::Adopt(std::make_unique<CPatchView>(this, frame));
    // Everything up to the window's place in the order belongs to showing it; a throw from any of
    // these steps undoes the opening as a whole.
    try
    {
        fPatchView->UpdateVelorixGraphics();
        fPatchView->Prime();
        if (CPatchManager::gManager != nullptr)
            CPatchManager::gManager->ZMoveToTop(fPatchView);
    }
    catch (...)
    {
        // The failure may already have destroyed the window, and its destructor has then cleared
        // fPatchView. Only a window that is still there is taken from the window list and deleted.
        if (fPatchView != nullptr)
            NSVostrane::CABCWindow::Take(fPatchView).reset();
        fPatchView = nullptr;
        // The caller still learns of the failure, with the patch back in its state without a
        // window.
        throw;
    }
    // Comes last, so that no later step of the opening takes the focus away again.
    browserFocus.Restore();
}

// The result is empty unless the browser is shown and holds the keyboard focus; Restore does
// nothing with an empty one. The caller can thus use the pair without a test of its own.
CBrowserFocus CBrowserFocus::Remember()
{
    CBrowserFocus focus;
    CBrowser* browser = NSVostrane::CWindowTogglerEx<CBrowser>::GetFloater();
    NSPlatform::CWindowSystem const* system = NSPlatform::CWindowSystem::Current();
    // Floating windows always stand in front of the documents: the browser
    // is the user's window when it holds the keyboard focus.
    if (browser == nullptr || system == nullptr || !browser->IsShown() ||
        system->FocusedWindow() != browser->GetNative())
        return focus;
    focus.fBrowser = browser;
    focus.fFocusView = browser->GetFocusView();
    return focus;
}

void CBrowserFocus::Restore() const
{
    // The browser may have been closed or replaced in the meantime. The remembered pointer is only
    // compared with the present browser and not followed, and the remembered view is used only
    // when the two match.
    NSVostrane::CABCWindow* browser = NSVostrane::CWindowTogglerEx<CBrowser>::GetFloater();
    if (fBrowser == nullptr || browser != fBrowser || !browser->IsShown())
        return;
    browser->Select();
    // Without a remembered view, the browser is selected and its focus view is left as it is.
    if (fFocusView != nullptr)
        browser->SetFocusView(fFocusView);
}

void CPatch::HandlePatchViewDestruction()
{
    // Called while the view is going away, so the frame must be read before the pointer is
    // cleared. OpenPatchView uses it for the next window when its caller gives no frame.
    if (fPatchView != nullptr)
        fPatchView->GetFrameRect(&fRememberedFrame);
    fPatchView = nullptr;
    // Mirrors the opening: without a document behind the patch, the edited mark does not outlive
    // the window.
    if (!fEditedMark.HasSavedImage())
        ClearEditedFlag();
}

void CPatch::PatchViewSelect()
{
    if (fPatchView != nullptr)
        fPatchView->Select();
}

void CPatch::ViewTryClosing()
{
    // Leaves the closing to the window, while DestroyPatchView takes the window from the list and
    // deletes it outright.
    if (fPatchView != nullptr)
        fPatchView->TryClosing();
}

CPatchBackground* CPatch::GetBkg(NSFile_V7::EContext context) const
{
    // Null without a window. The canvas methods below rest on this: each passes its change on only
    // when there is a canvas to show it.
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

CPatch::TMorphGroup CPatch::GetFocusedMorphGroup() const
{
    // The group lives in the main toolbar; without one no group is focused.
    return CTBWindow::gToolbar != nullptr ? CTBWindow::gToolbar->GetFocusedMorphGroup()
                                          : TMorphGroup{TMorphGroup::kNone};
}

void CPatch::SetFocusedMorphGroup(TMorphGroup)
{
    // The group itself lives in the main toolbar; the patch's part is to
    // redraw the module graphics of its window.
    if (fPatchView != nullptr)
        fPatchView->UpdateVelorixGraphics();
}

void CPatch::DestroyPatchView()
{
    // Take hands over the ownership and reset deletes the window. Its destructor makes the patch
    // forget it, which clears fPatchView.
    if (fPatchView != nullptr)
        NSVostrane::CABCWindow::Take(fPatchView).reset();
}

void CPatch::UpdatePatchViewGraphics() const
{
    if (fPatchView != nullptr)
        fPatchView->UpdateVelorixGraphics();
}

void CPatch::SetCableColorVisibility(NSFile_V11::ECableColor colour, bool visible) const
{
    if (fPatchView != nullptr)
        fPatchView->SetCableColorVisibility(colour, visible);
}

void CPatch::PositionPatchViewSubViews() const
{
    if (fPatchView != nullptr)
        fPatchView->PositionSubViews();
}

NSVostrane::u16 CPatch::GetWindowOrder() const
{
    // Needs an open window: unlike the display settings above, the window order and frame calls do
    // not test for one.
    return fPatchView->GetWindowOrder();
}

void CPatch::SetWindowOrder(NSVostrane::u16 order) const
{
    fPatchView->SetWindowOrder(order);
}

void CPatch::GetWindowFrame(NSVostrane::CGlobalRect* frame) const
{
    fPatchView->GetFrameRect(frame);
}

// For callers that hold a view and not its patch; the view is passed by reference, so no test is
// needed.
NSVostrane::u16 CPatch::GetWindowOrderOf(CPatchView const& view)
{
    return view.GetWindowOrder();
}

void CPatch::SetWindowOrderOf(CPatchView& view, NSVostrane::u16 order)
{
    view.SetWindowOrder(order);
}

CPatch* CPatch::GetPatchOf(CPatchView const& view)
{
    return view.GetPatch();
}

NSFile_V7::EContext CPatch::GetContextOf(CPatchBackground const& canvas)
{
    return canvas.GetContext();
}

// Gives the content that the canvas shows; the selection makes its stripped clone from it.
CPatchData* CPatch::GetContentOf(CPatchBackground const& canvas)
{
    return canvas.GetModuleList();
}

// Asks under the patch's own name. The performance's alert is static and takes its name from the
// caller, as a performance is more than one patch.
NSVostrane::s16 CPatch::SaveAlert(bool allowFourth) const
{
    return CPatchView::SaveAlert(GetFlashName(), allowFourth);
}

NSVostrane::s16 CPatch::PerformanceSaveAlert(std::string const& name, bool allowFourth)
{
    return CPatchView::SaveAlert(name, allowFourth, CPatchView::kPerformanceDocument);
}

bool CPatch::ConvertAlert(std::string const& name)
{
    return CFilePortUtils::ConvertAlert(name);
}

bool CPatch::SaveAsPatchDialog(std::unique_ptr<NSVostrane::CFileSpec>& file,
                               std::string const& name)
{
    return CFilePortUtils::SaveAsPatchDialog(file, name);
}

bool CPatch::SaveAsPerformanceDialog(std::unique_ptr<NSVostrane::CFileSpec>& file,
                                     std::string const& name)
{
    return CFilePortUtils::SaveAsPerformanceDialog(file, name);
}

// ---- Canvases

void CPatch::PrfAddModule(NSFile_V7::EContext context, CPanel* panel) const
{
    // Only the window's picture is updated here. Without a window nothing is lost, as the canvas
    // exists only together with the view.
    if (CPatchBackground* canvas = GetBkg(context))
        canvas->PrfAddModule(panel);
}

void CPatch::PrfDeleteModule(NSFile_V7::EContext context, NSVostrane::u8 module) const
{
    if (CPatchBackground* canvas = GetBkg(context))
        canvas->PrfDeleteModule(module);
}

void CPatch::PrfMoveModule(NSFile_V7::EContext context, NSVostrane::u8 module,
                           NSVostrane::u8 column, NSVostrane::u8 row) const
{
    if (CPatchBackground* canvas = GetBkg(context))
        canvas->PrfMoveModule(module, column, row);
}

void CPatch::PrfAddCable(NSFile_V7::EContext context,
                         NSFile_V11::CCableSegmentSpec const& segment) const
{
    if (CPatchBackground* canvas = GetBkg(context))
        canvas->PrfAddCable(segment);
}

void CPatch::PrfCableDelete(NSFile_V7::EContext context,
                            NSFile_V11::CCableSegmentSpec const& segment) const
{
    if (CPatchBackground* canvas = GetBkg(context))
        canvas->PrfCableDelete(segment);
}

void CPatch::PrfCableRecolor(NSFile_V7::EContext context,
                             NSFile_V11::CCableSegmentSpec const& segment) const
{
    if (CPatchBackground* canvas = GetBkg(context))
        canvas->PrfCableRecolor(segment);
}

void CPatch::PrfSetParam(NSFile_V7::EContext context, NSVostrane::u8 module, NSVostrane::u8 param,
                         NSVostrane::u8 value) const
{
    if (CPatchBackground* canvas = GetBkg(context))
        canvas->PrfSetParam(module, param, value);
}

void CPatch::HoldPanelUpdates(NSFile_V7::EContext context) const
{
    // Holds the drawing of one area only; the other area's canvas goes on as before.
    if (CPatchBackground* canvas = GetBkg(context))
        canvas->HoldGraphicalUpdates();
}

void CPatch::ReleasePanelUpdates(NSFile_V7::EContext context) const
{
    // The counterpart of HoldPanelUpdates, to be called with the same context.
    if (CPatchBackground* canvas = GetBkg(context))
        canvas->ReleaseGraphicalUpdates();
}

void CPatch::PrfSetMorph(NSFile_V7::EContext context, NSVostrane::u8 module, NSVostrane::u8 param,
                         char amount) const
{
    if (CPatchBackground* canvas = GetBkg(context))
        canvas->PrfSetMorph(module, param, amount);
}

void CPatch::PrfSetFocus(NSFile_V7::EContext context, NSVostrane::u8 module, NSVostrane::u8 param,
                         bool focus) const
{
    if (CPatchBackground* canvas = GetBkg(context))
        canvas->PrfSetFocus(module, param, focus);
}

void CPatch::PrfModuleDSPGroup(NSFile_V7::EContext context, NSVostrane::u8 module,
                               NSVostrane::u8 part, NSVostrane::u8 value) const
{
    if (CPatchBackground* canvas = GetBkg(context))
        canvas->PrfModuleDSPGroup(module, part, value);
}

void CPatch::PrfSetCustomData(NSFile_V7::EContext context, NSVostrane::u8 module,
                              NSFile_V7::CCustomData const& data) const
{
    if (CPatchBackground* canvas = GetBkg(context))
        canvas->PrfSetCustomData(module, data);
}

void CPatch::PrfSetModuleName(NSFile_V7::EContext context, NSVostrane::u8 module,
                              std::string const& name) const
{
    if (CPatchBackground* canvas = GetBkg(context))
        canvas->PrfSetModuleName(module, name);
}

void CPatch::PrfModuleRecolor(NSFile_V7::EContext context, NSVostrane::u8 module,
                              NSFile_V11::EModuleColor colour) const
{
    if (CPatchBackground* canvas = GetBkg(context))
        canvas->PrfModuleRecolor(module, colour);
}

void CPatch::PrfModuleABCode(NSFile_V7::EContext context, NSVostrane::u8 module,
                             NSFile_V11::EModuleBandWidth bandWidth) const
{
    if (CPatchBackground* canvas = GetBkg(context))
        canvas->PrfModuleABCode(module, bandWidth);
}

void CPatch::UpdateParamHint(NSFile_V7::EContext context, NSVostrane::u8 module,
                             NSVostrane::u8 param) const
{
    if (CPatchBackground* canvas = GetBkg(context))
        canvas->UpdateParamHint(module, param);
}

// ---- LEDs

void CPatch::UpdateBlink()
{
    // Must come before GetSynth is used: acceptance includes being connected, so the synth is
    // there from here on.
    if (!IsAcceptingLEDBlink())
        return;
    CLedBlinkData const& data = GetSynth()->GetLedBlinkData(fSlot);
    // Unchanged data would only repeat the picture already shown, so the idle call ends here.
    if (!data.IsChanged())
        return;
    // Dealt out over the LED panels of the voice area first, then the FX
    // area, once both areas' loads tell which modules run.
    if (!fPatchLoad->IsLoadReported(NSFile_V7::kVoiceArea) ||
        !fPatchLoad->IsLoadReported(NSFile_V7::kFXArea))
        return;
    // The same two variables go through both canvases, so that the FX area goes on where the voice
    // area stopped. If the voice area leaves multi at 3, the FX area starts from 3. Swapping the
    // areas or resetting the variables in between would give LEDs the wrong data.
    unsigned char dual = 0;
    unsigned char multi = 0;
    for (const NSFile_V7::EContext context : {NSFile_V7::kVoiceArea, NSFile_V7::kFXArea})
        if (CPatchBackground* canvas = GetBkg(context))
            canvas->UpdateBlink(data, dual, multi);
}

void CPatch::ZeroLedBlinkData()
{
    // Only the window is needed. Neither a synth nor a reported load is asked for, so the LEDs can
    // also be put out once the patch has lost its slot.
    if (fPatchView == nullptr)
        return;
    CLedBlinkData zeros;
    zeros.ZeroData();
    // Starts at 0 and takes the areas in the same order as UpdateBlink, so that the zeros are
    // dealt out in the same way as real data.
    unsigned char dual = 0;
    unsigned char multi = 0;
    for (const NSFile_V7::EContext context : {NSFile_V7::kVoiceArea, NSFile_V7::kFXArea})
        if (CPatchBackground* canvas = GetBkg(context))
            canvas->UpdateBlink(zeros, dual, multi);
}

// ---- Clipboard and drags

void CPatch::TriggCopyDragSelection(CPanel* panel, short x, short y)
{
    // The clipboard gets a pointer to the patch's own selection, not a copy, so it works on what
    // is selected in this patch.
    if (CClipboard::gClipboard != nullptr)
        CClipboard::gClipboard->BeginMoveOrDragCopyOperation(panel, &GetSelection(), x, y);
}

void CPatch::AbortUserActions()
{
    // The clipboard's drag first: it may hang in this patch's window.
    if (CClipboard::gClipboard != nullptr)
        CClipboard::gClipboard->Abort();
    // The window's own drags are ended separately, and also when there is no clipboard.
    if (fPatchView != nullptr)
        fPatchView->ReleaseAllDragOperations();
}

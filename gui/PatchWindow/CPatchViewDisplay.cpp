/*
 * Passes display commands for a patch window on to the backgrounds of its FX and voice areas. Each
 * command checks a background for null before calling it, so it also works while only one area, or
 * none, exists. Hints, graphics updates and drag releases reach further, to the toolbar, the
 * floater or the splitter. The hint commands end by forcing a set-up pass.
 */
#include "gui/PatchWindow/CPatchView.h"

#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/PatchWindow/CPatchToolbar.h"
#include "gui/PatchWindow/CPatchViewSplitterView.h"
#include "portable/Patch/managers/CPatchManager.h"

// The voice background also answers for a context value outside the listed cases. The result can
// be null, since the members are returned unchecked.
CPatchBackground* CPatchView::GetBkg(NSFile_V7::EContext context, unsigned char) const
{
    switch (context)
    {
    case NSFile_V7::kFXArea:
        return fFxBkg;
    case NSFile_V7::kPatchSettings:
        return fToolbar.get();
    case NSFile_V7::kVoiceArea:
        break;
    }
    return fVoiceBkg;
}

void CPatchView::SetCableStyle(CCableRenderer::ERenderStyle style)
{
    if (fFxBkg != nullptr)
        fFxBkg->SetCableStyle(style);
    if (fVoiceBkg != nullptr)
        fVoiceBkg->SetCableStyle(style);
}

void CPatchView::SetCableColorVisibility(NSFile_V11::ECableColor colour, bool visible)
{
    if (fFxBkg != nullptr)
        fFxBkg->SetCableColorVisibility(colour, visible);
    if (fVoiceBkg != nullptr)
        fVoiceBkg->SetCableColorVisibility(colour, visible);
}

void CPatchView::ShakeCables()
{
    if (fFxBkg != nullptr)
        fFxBkg->ShakeCables();
    if (fVoiceBkg != nullptr)
        fVoiceBkg->ShakeCables();
}

void CPatchView::SetMutaLockVisible(bool visible)
{
    if (fFxBkg != nullptr)
        fFxBkg->SetMutaLockVisible(visible);
    if (fVoiceBkg != nullptr)
        fVoiceBkg->SetMutaLockVisible(visible);
}

void CPatchView::UpdateVelorixGraphics()
{
    if (fFxBkg != nullptr)
        fFxBkg->UpdateVelorixGraphics();
    if (fVoiceBkg != nullptr)
        fVoiceBkg->UpdateVelorixGraphics();
    if (fToolbar != nullptr)
        fToolbar->UpdateVelorixGraphics();
    // The floater is a static of CPatchManager, not a member, so each patch window's update
    // reaches the same one.
    if (CPatchManager::gPatchFloater != nullptr)
        CPatchManager::gPatchFloater->UpdateVelorixGraphics();
}

void CPatchView::HintViewParamMorphValues(unsigned char group)
{
    if (fVoiceBkg != nullptr)
        fVoiceBkg->HintViewParamMorphValues(group);
    if (fFxBkg != nullptr)
        fFxBkg->HintViewParamMorphValues(group);
    ForceSetupPass();
}

// The hint is a pointer to a CPatchBackground method, so one function serves every hint key. The
// toolbar gets the call too, unlike in HintViewParamMorphValues, which leaves it out.
void CPatchView::DelegateHint(void (CPatchBackground::*hint)())
{
    if (fVoiceBkg != nullptr)
        (fVoiceBkg->*hint)();
    if (fFxBkg != nullptr)
        (fFxBkg->*hint)();
    if (fToolbar != nullptr)
        (fToolbar.get()->*hint)();
    ForceSetupPass();
}

void CPatchView::ReleaseAllDragOperations()
{
    // The splitter has a drag of its own, which the backgrounds know nothing of, so it is released
    // here as well.
    if (fSplitter != nullptr)
        fSplitter->Release();
    if (fFxBkg != nullptr)
        fFxBkg->ReleaseAllDragOperations();
    if (fVoiceBkg != nullptr)
        fVoiceBkg->ReleaseAllDragOperations();
}

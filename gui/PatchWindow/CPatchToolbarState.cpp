/*
 * Carries state both ways between the toolbar's controls and the patch. SetupState shows the
 * requested header in the controls, and HandleChangeRequests collects what the user did to them
 * and passes it on. Header settings go out as a changed copy of the requested header through
 * RequestPatchHeaderChange, while copies between variations go out as a message.
 */
#include "gui/PatchWindow/CPatchToolbar.h"

#include "gui/PatchWindow/CPatchView.h"

#include "gui/Color.h"
#include "messages/CBubble.h"
#include "messages/NSFile_V11/ECategory.h"
#include "messages/patch/CMParamSettingCopy.h"
#include "portable/Panel/PanelTypes.h"
#include "portable/Patch/content/CPatchHeader.h"
#include "portable/Patch/document/CPatch.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

using namespace NSVostrane;

namespace
{

// The header's voice modes.
constexpr std::uint32_t kPoly = 0;
constexpr std::uint32_t kMono = 1;
constexpr std::uint32_t kLegato = 2;
// Below this many voices a polyphonic step down becomes mono.
constexpr unsigned char kMinPolyVoices = 2;
constexpr unsigned long kLastCategory = 15;

} // namespace

// ---- Set-up

void CPatchToolbar::SetupState()
{
    CGroupView::SetupState();
    CPatch* patch = GetPatch();
    // SetupVoices dereferences the patch without a test of its own and relies on this return.
    if (patch == nullptr)
        return;
    CPatchHeader const& header = patch->GetRequestedPatchHeader();
    fNameView.SetString(patch->GetFlashName());
    fCategoryBox.SetSelectedItem(header.GetCategory());
    if (fVariationButtons != nullptr)
        fVariationButtons->fSelected = patch->GetFocusedParamSetting();
    SetupVoices(header);
    // The button means hidden and the header means visible, so the flag is inverted here and again
    // in HandleCableButtons.
    fHideAllButton.fCheckState = !header.AreCablesVisible();
    for (unsigned char colour = 0; colour < kCableColors; ++colour)
        fColorButtons[colour]->fCheckState = header.IsCabelColorVisible(colour);
}

// In poly mode the text sets the current count against the requested one. With 4 requested, an
// unconnected patch shows "4", a connected one "3 (4)" when 3 voices are known, and "? (4)" while
// the count is unknown.
void CPatchToolbar::SetupVoices(CPatchHeader const& header)
{
    CPatch const& patch = *GetPatch();
    bool known = false;
    const u8 current = patch.GetCurrentNumberOfVoices(known);
    const std::string requested = std::to_string(header.GetVoiceCount());
    std::string text;
    switch (header.fVoiceMode)
    {
    case kPoly:
        if (!patch.IsConnected())
            text = requested;
        else if (known)
            text = std::to_string(current) + " (" + requested + ")";
        else
            text = "? (" + requested + ")";
        break;
    case kMono:
        text = "Mono";
        break;
    case kLegato:
        text = "Legato";
        break;
    default:
        // The record stores any two-bit mode as read; mode 3 shows nothing.
        break;
    }
    fVoicesView.SetString(text);
    // Red marks a count known to be zero, whatever the voice mode; an unknown count keeps the
    // normal colour.
    fVoicesView.SetBackgroundColor(known && current == 0 ? CRGBColor::kRed
                                                         : Color::kTextViewBackColor,
                                   Color::kTextViewFocusColor);
}

// ---- User changes

void CPatchToolbar::HandleChangeRequests()
{
    CPatch* patch = GetPatch();
    if (patch == nullptr)
        return;
    unsigned char variation = 0;
    if (fVariationButtons != nullptr && fVariationButtons->GetRequestedChange(&variation))
        patch->InternalSetFocusedParamSetting(variation);
    // Handled after the variation buttons because the target is whichever variation has the focus
    // by now. Init is the source here, the reverse of the menu's copy to Init.
    if (fInitButton.GetRequestedChange())
        CopyVariation(*patch, kInitVariation, patch->GetFocusedParamSetting());
    HandleVoicesButtons(*patch);
    HandleCableButtons(*patch);
    if (fShakeButton.GetRequestedChange())
        patch->ShakeCables();
    // A click on the name opens the patch window's name dialog at the name.
    if (fNameView.IsClicked())
        OpenPatchNameDialog(*patch);
    HandleCategory(*patch);
}

void CPatchToolbar::OpenPatchNameDialog(CPatch& patch)
{
    CPatchView* window = patch.GetPatchView();
    if (window == nullptr)
        return;
    const NSVostrane::CLocalRect r = fNameView.GetRect();
    TPixel position;
    // The dialog takes a global position, so the name view's corner is converted through the
    // window.
    window->MacLocalToGlobal(r.fLeft, r.fTop, &position.x, &position.y);
    window->OpenPatchNameDlg(position);
}

void CPatchToolbar::HandleVoicesButtons(CPatch& patch)
{
    PanelTypes::EClickedUpDown half = PanelTypes::kNotClicked;
    if (!fVoicesButtons.GetRequestedChange(half))
        return;
    // Set before the test below, so that a change to neither half still reaches the buttons
    // although it requests no header change.
    fVoicesButtons.SetState(half);
    if (half != PanelTypes::kClickedUp && half != PanelTypes::kClickedDown)
        return;
    CPatchHeader header = patch.GetRequestedPatchHeader();
    if (half == PanelTypes::kClickedUp)
        VoicesUp(header);
    else
        VoicesDown(header);
    patch.RequestPatchHeaderChange(header);
}

// Climbs from Legato to Mono to poly, then one voice at a time up to kMaxVoices. Leaving Mono
// keeps the stored count: a header holding 8 voices goes straight to 8, not to 2.
void CPatchToolbar::VoicesUp(CPatchHeader& header)
{
    switch (header.fVoiceMode)
    {
    case kLegato:
        header.fVoiceMode = kMono;
        return;
    case kMono:
        header.fVoiceMode = kPoly;
        return;
    case kPoly:
        if (header.GetVoiceCount() < kMaxVoices)
            header.SetVoiceCount(static_cast<unsigned char>(header.GetVoiceCount() + 1));
        return;
    default:
        return;
    }
}

// The way back down: 3 voices become 2, and the next step turns the mode to Mono while the count
// stays 2. Legato is the lower end.
void CPatchToolbar::VoicesDown(CPatchHeader& header)
{
    switch (header.fVoiceMode)
    {
    case kLegato:
        return;
    case kMono:
        header.fVoiceMode = kLegato;
        return;
    case kPoly:
        if (header.GetVoiceCount() > kMinPolyVoices)
            header.SetVoiceCount(static_cast<unsigned char>(header.GetVoiceCount() - 1));
        else
            header.fVoiceMode = kMono;
        return;
    default:
        return;
    }
}

void CPatchToolbar::HandleCableButtons(CPatch& patch)
{
    bool state = false;
    if (fHideAllButton.GetRequestedChange(state))
    {
        CPatchHeader header = patch.GetRequestedPatchHeader();
        header.SetVisibleCables(!state);
        patch.RequestPatchHeaderChange(header);
    }
    for (unsigned char colour = 0; colour < kCableColors; ++colour)
    {
        if (!fColorButtons[colour]->GetRequestedChange(state))
            continue;
        // Fetched again for each colour instead of reusing one copy, so that a request made
        // earlier in this pass is not overwritten with old values.
        CPatchHeader header = patch.GetRequestedPatchHeader();
        header.SetVisibleCableColor(colour, state);
        patch.RequestPatchHeaderChange(header);
    }
}

void CPatchToolbar::HandleCategory(CPatch& patch)
{
    unsigned long item = 0;
    if (!fCategoryBox.GetRequestedChange(&item))
        return;
    CPatchHeader header = patch.GetRequestedPatchHeader();
    // Items past the last category are held at it: 20 becomes 15. The item is unsigned, so no
    // lower bound is needed.
    header.SetCategory(static_cast<NSFile_V11::ECategory>(std::min(item, kLastCategory)));
    patch.RequestPatchHeaderChange(header);
}

// Serves the variation menu and the Init button; either end may be kInitVariation. The lock is
// tested first, so a refused copy does not mark the patch as edited.
void CPatchToolbar::CopyVariation(CPatch& patch, u8 source, u8 target) const
{
    if (patch.IsLocked())
        return;
    // The user's copy changes the patch; it is no undo step, so it is marked
    // here, before the output's set-up pass shows the mark.
    patch.SetEdited();
    CBubble bubble;
    // The bubble owns the message, which names only the two variations and carries no parameter
    // values from here.
    bubble.fMolecules.push_back(std::make_unique<CMParamSettingCopy>(source, target));
    patch.UserBubbleOutput(bubble);
}

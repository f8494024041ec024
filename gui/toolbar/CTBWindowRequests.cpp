// What the toolbar's controls ask for, each through the model's own
// operations: the master clock, new and initial patches, the morph group,
// performance mode, slot selection and keyboards, and the two names.

#include "gui/toolbar/CTBWindow.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/support/FrameworkLog.h"
#include "gui/app/CEditorApp.h"
#include "gui/clipboard/CClipboard.h"
#include "gui/morph/CMorphContainer.h"
#include "gui/toolbar/CTBTabsView.h"
#include "gui/toolbar/CTabButton.h"
#include "gui/widgets/CPerfButton.h"
#include "gui/widgets/CSlotButton.h"
#include "gui/widgets/CTextCheckButton.h"
#include "gui/widgets/CTextPushButton.h"
#include "gui/widgets/CTextView.h"
#include "gui/widgets/CUpDownButton.h"
#include "messages/CBubble.h"
#include "messages/performance/CMPerformanceHeaderParam.h"
#include "portable/Dialogs/CNameDialog.h"
#include "portable/Panel/PanelTypes.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Patch/performance/CPerformanceHeader.h"
#include "portable/Port/CSlotSelectionInfo.h"
#include "portable/Port/CSynth.h"
#include "portable/Port/CSynthMap.h"

#include <algorithm>
#include <memory>
#include <string>

namespace
{

// The performance header's parameters that the clock controls edit.
constexpr unsigned char kClockStateParam = 0;
constexpr unsigned char kClockRateParam = 1;
// One limit serves both dialogs, the performance name's and the synth name's.
constexpr unsigned char kNameLength = 16;
constexpr char kPerformanceNameTitle[] = "Performance Name";
constexpr char kSynthNameTitle[] = "Synth Name";

// The patch side's slot number of a slot.
CPatch::TSlot PatchSlot(CPortManager::TSlotNumber slot)
{
    return CPatch::TSlot(slot.fValue);
}

// Null covers both a missing patch manager and the lack of a top patch, so callers need a single
// test.
CPatch* TopPatch()
{
    return CPatchManager::gManager != nullptr ? CPatchManager::gManager->GetTopPatch() : nullptr;
}

// The performance of the top patch; none without either.
CPerformance* TopPerformance()
{
    CPatch* top = TopPatch();
    return top != nullptr ? top->GetPerformance() : nullptr;
}

// One performance header parameter, sent unless the performance is locked.
void SendHeaderParam(CPerformance& performance, unsigned char param, unsigned char value)
{
    // A locked performance drops the change silently: no bubble is built and the caller is not
    // told.
    if (performance.IsLocked())
        return;
    CBubble bubble;
    bubble.fMolecules.push_back(std::make_unique<CMPerformanceHeaderParam>(param, value));
    performance.UserBubbleOutput(bubble);
}

// Asks for a name in the modal name dialog over the toolbar, its client area
// at the view's top-left corner: true with the new name when the user
// confirmed.
bool AskName(NSVostrane::CABCWindow& owner, NSVostrane::CView const& at, char const* title,
             std::string& name)
{
    // The rectangle's corner is converted to global coordinates through the owner, so the owner
    // has to be the window that holds the view.
    const NSVostrane::CLocalRect r = at.GetRect();
    TPixel position;
    owner.MacLocalToGlobal(r.fLeft, r.fTop, &position.x, &position.y);
    bool accepted = false;
    // The answer is read as soon as Run returns, which relies on the dialog being modal. Without a
    // confirmation the flag keeps its initial false and the callers leave the model alone.
    CNameDialog::Run(NSVostrane::CABCWindow::Adopt(
        std::make_unique<CNameDialog>(&owner, title, name, kNameLength, position, accepted)));
    return accepted;
}

} // namespace

// Runs the base class first, then asks each group of controls in turn for a pending request. The
// rows come before the performance name, so a pass that ends early in a row does not look at that
// name.
void CTBWindow::HandleChangeRequests()
{
    NSVostrane::CApplicationToolbar::HandleChangeRequests();
    // The helpers below use the control pointers without testing them, so this guard has to come
    // first.
    if (fBackView == nullptr)
        return;
    HandleClockRequests();
    HandlePatchButtons();
    HandleModuleTabs();
    HandleMorphStrip();
    if (CPortManager::gManager != nullptr)
    {
        int row = 0;
        // Sort order and row limit have to match those in SetupRows. The row number is the only
        // link between a control and its port, so with another order a click would act on a
        // different synth from the one the row shows. Ports past kRows have no row and are not
        // asked.
        for (CPortManager::CIterator ports(*CPortManager::gManager, CPortManager::kPortSortByName);
             !ports.IsAtEnd() && row < kRows; ++ports, ++row)
            if (!HandleRow(row, *ports))
                return;
    }
    if (fPerformanceName->IsClicked())
    {
        // Without a performance patch on top the field holds only the placeholder dashes, and a
        // click on it does nothing.
        CPatch* top = TopPatch();
        if (top != nullptr && top->IsPerformancePatch())
            RunPerformanceNameDialog();
    }
}

void CTBWindow::HandleClockRequests()
{
    PanelTypes::EClickedUpDown half = PanelTypes::kNotClicked;
    // One request moves the rate by one step; a half that is neither up nor down changes nothing.
    if (fClockStepper->GetRequestedChange(half))
    {
        if (half == PanelTypes::kClickedUp)
            ChangeClockRate(+1);
        else if (half == PanelTypes::kClickedDown)
            ChangeClockRate(-1);
    }
    bool run = false;
    if (fRunButton->GetRequestedChange(run))
        SetClockState(run ? NSFile_V11::kMIDIClockRunning : NSFile_V11::kMIDIClockStopped);
}

// Serves at most one button per pass, the lowest-numbered one with a request, and answers whether
// there was one. Button 0 makes an empty patch, buttons 1 and 2 open a default patch.
// HandleChangeRequests does not use the answer.
bool CTBWindow::HandlePatchButtons()
{
    for (int n = 0; n < 3; ++n)
    {
        if (!fPatchButtons[n]->GetRequestedChange())
            continue;
        fPatchButtons[n]->ForceSetup();
        if (n == 0)
        {
            CPatchManager* patches = CPatchManager::gManager;
            CPortManager* ports = CPortManager::gManager;
            if (patches == nullptr)
                return true;
            // The slot focus decides where the empty patch belongs: to the focused port and slot
            // if there is one, else it is a local patch. A missing port manager also leads to the
            // local patch.
            if (ports != nullptr && ports->DoesSlotFocusExist())
                patches->CreateEmptyDownloadPatch(TPort(ports->GetFocusedPort().fValue),
                                                  PatchSlot(ports->GetFocusedSlot()));
            else
                patches->CreateEmptyLocalPatch();
        }
        else if (auto* app = dynamic_cast<CEditorApp*>(NSVostrane::CApplication::Get()))
        {
            // Only 1 or 2 can arrive here, since 0 was handled above.
            app->HandleDefaultPatchOpen(static_cast<unsigned char>(n));
        }
        return true;
    }
    return false;
}

void CTBWindow::HandleModuleTabs()
{
    // A pressed module button starts placing a new module of its type.
    CTabButton* button = nullptr;
    if (fTabs->GetRequestedChange(button) && button != nullptr &&
        CClipboard::gClipboard != nullptr)
        CClipboard::gClipboard->BeginToolbarPasteOperation(button, button->GetID());
}

void CTBWindow::HandleMorphStrip()
{
    NSVostrane::u8 group = 0;
    // Valid groups run from 0 to kGroups - 1; anything from kGroups up is ignored.
    if (!fMorphStrip->GetRequestedChange(group) || group >= CMorphContainer::kGroups)
        return;
    // The toolbar keeps its own copy because SetupState marks the active group from it, even when
    // there is no patch manager to tell.
    fFocusedMorphGroup = CPatch::TMorphGroup(group);
    if (CPatchManager::gManager != nullptr)
        CPatchManager::gManager->SetFocusedMorphGroup(fFocusedMorphGroup);
}

// Answers false after the synth name dialog has run, which makes HandleChangeRequests stop at
// once. The ports may have changed while the dialog was open, so the caller's iterator must not be
// advanced afterwards.
bool CTBWindow::HandleRow(int row, TPort port)
{
    // The slot buttons fill all three flags, but their check state is not passed on:
    // HandleSlotClick decides from the synth's own selection.
    bool on = false, shift = false, context = false;
    if (fPerfButtons[row]->GetRequestedChange(&on, &shift))
        SetPerformanceMode(port, on, shift);
    if (fSynthNames[row]->IsClicked())
    {
        RunSynthNameDialog(row, port);
        return false;
    }
    for (int s = 0; s < kSlots; ++s)
        if (fSlotButtons[row][s]->GetRequestedChange(&on, &shift, &context))
            HandleSlotClick(port, TSlot(static_cast<unsigned char>(s)), shift, context);
    return true;
}

// Tells three clicks apart: a context click on a selected slot switches its keyboard, a shift
// click toggles the slot in the selection, and a plain click selects and focuses it. A port
// without a synth or a performance ignores them all.
void CTBWindow::HandleSlotClick(TPort port, TSlot slot, bool shift, bool context)
{
    // Needs the port manager to exist; HandleChangeRequests tests that before it walks the rows.
    CPortManager& ports = *CPortManager::gManager;
    CSynth* synth = ports.GetSynth(port);
    CPerformance* performance = synth != nullptr ? synth->GetPerformance() : nullptr;
    if (performance == nullptr)
        return;
    // A working copy: changes to it reach the performance only through
    // SetSlotSelectionWhenPossible.
    CSlotSelectionInfo selection = synth->GetSlotSelectionInfo();
    // A context click on a slot that is not selected falls through and counts as a shift or plain
    // click.
    if (context && selection.GetStatus(slot))
    {
        ToggleSlotKeyboard(*synth, slot);
        return;
    }
    if (shift)
    {
        TSlot focus{0};
        // The new focus is the slot that ToggleSlot writes to focus, which need not be the clicked
        // one. When it answers false the focus stays put, but the selection is still handed over
        // below.
        if (selection.ToggleSlot(slot, ports.GetFocusedSlot(port), focus))
        {
            ports.SetFocusedSlot(port, focus);
            if (CPatchManager::gManager != nullptr)
                CPatchManager::gManager->SelectPatchIfOpen(port, PatchSlot(focus));
        }
        performance->SetSlotSelectionWhenPossible(selection);
        return;
    }
    // When SelectSlot answers false no selection is sent; instead a patch in the slot that has no
    // view gets one. This comes before SelectPatchIfOpen below, so that the newly opened patch can
    // be selected too.
    if (selection.SelectSlot(slot))
        performance->SetSlotSelectionWhenPossible(selection);
    else if (CPatch* patch = synth->GetPatch(PatchSlot(slot));
             patch != nullptr && patch->GetPatchView() == nullptr)
        patch->OpenPatchView(nullptr);
    ports.SetFocusedSlot(port, slot);
    if (CPatchManager::gManager != nullptr)
        CPatchManager::gManager->SelectPatchIfOpen(port, PatchSlot(slot));
}

// Edits a copy of the header and hands it back whole. The performance must exist, which
// HandleSlotClick has checked.
void CTBWindow::ToggleSlotKeyboard(CSynth& synth, TSlot slot)
{
    CPerformanceHeader header = synth.GetPerformanceHeader();
    if (header.IsKeyboardEnabled(slot))
    {
        // The last keyboard stays on.
        bool another = false;
        // Looks for an enabled keyboard on some other slot. With slots 0 and 2 on, switching off 0
        // finds slot 2 and goes ahead; switching off 2 after that finds none and is refused.
        for (unsigned char s = 0; s < kSlots; ++s)
            another = another || (s != slot.fValue && header.IsKeyboardEnabled(TSlot(s)));
        if (!another)
            return;
        header.EnableKeyboard(slot, false);
    }
    else
    {
        header.EnableKeyboard(slot, true);
    }
    synth.GetPerformance()->SetPerformanceHeaderWhenPossible(header);
}

// A request for an inactive port, or for a missing or locked synth, is dropped. SetupRow sets the
// button's check mark from the synth, so the button then goes back to the actual mode.
void CTBWindow::SetPerformanceMode(TPort port, bool on, bool shift)
{
    CPortManager* ports = CPortManager::gManager;
    if (ports == nullptr || !ports->IsPortActive(port))
        return;
    CSynth* synth = ports->GetSynth(port);
    if (synth != nullptr && !synth->IsSynthLocked())
        synth->SendPerformanceModeChange(on, shift);
}

void CTBWindow::SetClockState(NSFile_V11::EMIDIClockState state)
{
    if (CPerformance* performance = TopPerformance())
        SendHeaderParam(*performance, kClockStateParam, static_cast<unsigned char>(state));
}

void CTBWindow::ChangeClockRate(char delta)
{
    CPerformance* performance = TopPerformance();
    if (performance == nullptr)
        return;
    // The rate cannot be stepped while the synth follows an external clock.
    if (CSynth const* synth = performance->GetSynth(); synth != nullptr && synth->IsClockExternal())
        return;
    // The sum is made in int and clamped before it is narrowed to a byte, so a step past either
    // end cannot wrap. At kMaxClockRate a step up gives kMaxClockRate again, and that value is
    // still sent.
    const int rate =
        std::clamp(static_cast<int>(performance->GetPerformanceHeader().fMasterClockRate) + delta,
                   kMinClockRate, kMaxClockRate);
    SendHeaderParam(*performance, kClockRateParam, static_cast<unsigned char>(rate));
}

// ---- Name dialogs

void CTBWindow::RunPerformanceNameDialog()
{
    CPerformance* performance = TopPerformance();
    if (performance == nullptr)
        return;
    std::string name = performance->GetName();
    if (AskName(*this, *fPerformanceName, kPerformanceNameTitle, name))
        performance->SetPerformanceNameWhenPossible(name);
}

void CTBWindow::RunSynthNameDialog(int row, TPort port)
{
    // Reached only from HandleRow, inside the walk that has already tested the port manager.
    CSynth* synth = CPortManager::gManager->GetSynth(port);
    if (synth == nullptr)
        return;
    std::string name = synth->GetSynthName();
    if (!AskName(*this, *fSynthNames[row], kSynthNameTitle, name))
        return;
    // The synth may have gone while the dialog ran.
    synth = CPortManager::gManager->GetSynth(port);
    if (synth == nullptr)
        return;
    // Only the name is replaced in a copy of the synth's settings, so the others go back with the
    // values they had.
    CSynthMap settings = synth->GetSynthDataSystemInfo();
    settings.SetName(name);
    synth->TrySendingSynthDataSystemInfo(settings);
}

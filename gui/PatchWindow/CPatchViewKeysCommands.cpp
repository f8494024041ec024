// The patch window's keys that command more than the parameter focus: the
// splitter, cables, slot windows, MIDI controllers, the master clock, hints
// and the test note (the patch mutator's keys are in CPatchViewKeysMuta.cpp).

#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/PatchWindow/CPatchViewSplitterView.h"
#include "portable/Patch/maps/MIDICtrl.h"

#include "messages/NSFile_V11/EMIDIClockState.h"
#include "portable/Dialogs/CDialogMIDIControl.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/maps/CCtrlMap.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Patch/performance/CPerformanceHeader.h"
#include "portable/Port/CSynth.h"

#include <memory>
#include <utility>

namespace
{

// Brings forward (or opens) the window of a slot's patch of the patch's
// performance, while the performance's header enables the slot.
void ShowSlot(CPatch& patch, unsigned char slot)
{
    // A patch without a performance has no slots to show, so the key then does nothing.
    CPerformance* performance = patch.GetPerformance();
    if (performance == nullptr)
        return;
    // The header and the performance each have their own slot type, so the plain number is
    // converted separately for each.
    if (!performance->GetPerformanceHeader().IsSlotEnabled(
            NSFile_V11::CPerformanceHeader_11::TSlot(slot)))
        return;
    // An enabled slot may still have no patch; then no window is opened.
    if (CPatch* slotPatch = performance->GetPatch(CPerformance::TSlot(slot)))
        slotPatch->OpenPatchView(nullptr);
}

} // namespace

void CPatchView::KeyShowMonoPart()
{
    GetSplitter()->VirtualPushShowMono();
}

void CPatchView::KeyShowPolyPart()
{
    GetSplitter()->VirtualPushShowPoly();
}

void CPatchView::KeyToggleShowCables()
{
    GetPatch()->ToggleShowCables();
}

void CPatchView::KeyShakeCables()
{
    GetPatch()->ShakeCables();
}

// The keys A to D stand for slots 0 to 3, so C asks ShowSlot for slot 2.
void CPatchView::KeySelectSlotA()
{
    ShowSlot(*GetPatch(), 0);
}

void CPatchView::KeySelectSlotB()
{
    ShowSlot(*GetPatch(), 1);
}

void CPatchView::KeySelectSlotC()
{
    ShowSlot(*GetPatch(), 2);
}

void CPatchView::KeySelectSlotD()
{
    ShowSlot(*GetPatch(), 3);
}

// Asks in a dialog which controller the focused parameter should have, then applies the answer as
// one undoable step. A parameter that already has a pre-assigned controller is left alone, before
// any dialog appears.
void CPatchView::KeyAssignMidi()
{
    CPatch& patch = *GetPatch();
    // The focus is copied before the dialog runs, so the answer goes to the parameter that was
    // focused when the key was pressed.
    const NSFile_V7::CParamSpec focus = patch.GetParamFocus();
    unsigned char assigned = MIDICtrl::kOff.fValue;
    // The second test reads the controller only if the first has found one, so the starting value
    // kOff is never taken for an assignment.
    if (std::as_const(patch).GetCtrlMap().FindCtrlFromParam(focus, assigned) &&
        MIDICtrl::IsPreAssigned(MIDICtrl::TCtrl(assigned)))
        return;
    MIDICtrl::TCtrl ctrl = CDialogMIDIControl::Proposal(std::as_const(patch).GetCtrlMap(), focus);
    // Starting from kCancel means that a dialog which sets no action counts as cancelled.
    CDialogMIDIControl::EAction action = CDialogMIDIControl::kCancel;
    CDialogMIDIControl::Run(std::as_const(patch).GetCtrlMap(), ctrl, action);
    auto pair = std::make_unique<CUndoRedoPair>(false);
    CDialogMIDIControl::AddAnswer(*pair, std::as_const(patch).GetCtrlMap(), focus, ctrl, action);
    // An answer that changes nothing leaves the redo side empty; submitting it would add an undo
    // step without effect.
    if (pair->GetRedoSize() != 0)
        patch.UndoUserBubbleOutput(std::move(pair));
}

// Does the work of KeyAssignMidi without a dialog: the controller last used on the patch goes to
// the focused parameter. The same rule protects pre-assigned controllers.
void CPatchView::KeyLearnMidi()
{
    CPatch& patch = *GetPatch();
    const NSFile_V7::CParamSpec focus = patch.GetParamFocus();
    CCtrlMap const& controllers = std::as_const(patch).GetCtrlMap();
    unsigned char assigned = MIDICtrl::kOff.fValue;
    if (controllers.FindCtrlFromParam(focus, assigned) &&
        MIDICtrl::IsPreAssigned(MIDICtrl::TCtrl(assigned)))
        return;
    const MIDICtrl::TCtrl learned(patch.GetLastUsedMidiController());
    // kOff here means there is no controller to learn, so no undo step is made.
    if (learned == MIDICtrl::kOff)
        return;
    auto pair = std::make_unique<CUndoRedoPair>(false);
    controllers.GetAssignCtrlToParamMolecules(*pair, focus, learned);
    patch.UndoUserBubbleOutput(std::move(pair));
}

void CPatchView::KeyToggleMasterClock()
{
    CPerformance* performance = GetPatch()->GetPerformance();
    if (performance == nullptr)
        return;
    // A copy is edited and handed back whole, so the header's other fields keep their values.
    CPerformanceHeader header = performance->GetPerformanceHeader();
    // Only a running clock is stopped; any other state becomes running.
    header.fMasterClockState = header.fMasterClockState == NSFile_V11::kMIDIClockRunning
                                   ? NSFile_V11::kMIDIClockStopped
                                   : NSFile_V11::kMIDIClockRunning;
    performance->SetPerformanceHeaderWhenPossible(header);
}

// This and the other hint keys differ only in the method they hand to DelegateHint, which calls it
// on each background that exists and on the toolbar.
void CPatchView::KeyHintViewParamValues()
{
    DelegateHint(&CPatchBackground::HintViewParamValues);
}

void CPatchView::KeyHintViewParamMorphGroupes()
{
    DelegateHint(&CPatchBackground::HintViewParamMorphGroupes);
}

void CPatchView::KeyHintViewKnobAssignment()
{
    DelegateHint(&CPatchBackground::HintViewKnobAssignment);
}

void CPatchView::KeyHintViewMIDICtrlAssignment()
{
    DelegateHint(&CPatchBackground::HintViewMIDICtrlAssignment);
}

void CPatchView::KeyHintViewParamCtrlValues()
{
    DelegateHint(&CPatchBackground::HintViewParamControllerValue);
}

// One method takes down whichever hint is up, so the releases of F5 to F8 can share it.
void CPatchView::KeyBringDownHintViews()
{
    DelegateHint(&CPatchBackground::BringDownHintViews);
}

// Z repeats the note last played on the virtual keyboard.
void CPatchView::KeyPlayNote()
{
    CPatch& patch = *GetPatch();
    if (!patch.IsConnected())
        return;
    // The synth is used without a null check; the connection test above is what allows it, so the
    // test must stay first.
    CSynth* synth = patch.GetSynth();
    synth->VirtualKeyboardStartNote(synth->VirtualKeyboardGetNote());
}

// Checks the connection again, since it may have been lost while the key was held; the stop names
// no note.
void CPatchView::KeyStopNote()
{
    CPatch& patch = *GetPatch();
    if (patch.IsConnected())
        patch.GetSynth()->VirtualKeyboardStopNote();
}

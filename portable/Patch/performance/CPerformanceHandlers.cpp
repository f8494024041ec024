// What the performance-wide molecules do to the performance, whether they
// come from the synth or from a patch's undo/redo pairs.
//
// A slot the synth newly enables opens its patch's window, and the slot the
// synth focuses has its window opened and brought forward. The patch browser
// keeps the keyboard: its focus is remembered before such a window opens and
// given back after (CBrowserFocus).

#include "portable/Patch/performance/CPerformance.h"

#include "messages/performance/CMGlobalKnobAssign.h"
#include "messages/performance/CMGlobalKnobDeassign.h"
#include "messages/performance/CMGlobalParameterPageFocus.h"
#include "messages/performance/CMKeyboardFocusDump.h"
#include "messages/performance/CMPerformanceHeaderDump.h"
#include "messages/performance/CMPerformanceHeaderParam.h"
#include "messages/performance/CMPerformanceKnobMapDump.h"
#include "messages/performance/CMPerformanceNameDump.h"
#include "messages/synth/CMPerformanceRelease.h"
#include "messages/synth/CMSlotFocusDump.h"
#include "messages/synth/CMSlotSelectionDump.h"
#include "portable/File/CLimit.h"
#include "portable/Patch/document/CBrowserFocus.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Port/CPortManager.h"
#include "portable/Port/CSynth.h"

namespace
{
// Tells the port manager, when there is one, the focused slot the bound
// synth reports.
void FocusedSlotFromSynth(CSynth const* synth, unsigned char slot)
{
    if (synth == nullptr || CPortManager::gManager == nullptr)
        return;
    CPortManager::gManager->FocusedSlotChangedFromSynth(
        CPortManager::TPortNumber(synth->GetPortNumber()), CPortManager::TSlotNumberOrNone(slot));
}
} // namespace

void CPerformance::HandlePerformanceHeaderDump(CMPerformanceHeaderDump const& molecule)
{
    fHeader.SetDirty(false);
    // Slot windows the dump opens or selects leave the keyboard in the
    // browser.
    const CBrowserFocus browserFocus = CBrowserFocus::Remember();
    // The name changes only through the name dump.
    const std::string name = fHeader.fName;
    for (unsigned char i = 0; i < kNumberOfSlots; ++i)
    {
        const CPerformanceHeader::TSlot slot(i);
        if (molecule.IsSlotEnabled(slot) && !fHeader.IsSlotEnabled(slot))
            OpenSlotWindow(TSlot(i));
    }
    FocusedSlotFromSynth(fSynth, molecule.fFocusedSlot.fValue);
    if (fSelectFocusedSlotWindow)
    {
        if (CPatch* patch = GetPatch(TSlot(molecule.fFocusedSlot.fValue)))
            patch->PatchViewSelect();
        fSelectFocusedSlotWindow = false;
    }
    browserFocus.Restore();
    fHeader = static_cast<NSFile_V11::CPerformanceHeader_11 const&>(molecule);
    fHeader.fName = name;
}

void CPerformance::HandlePerformanceNameDump(CMPerformanceNameDump const& molecule)
{
    SetName(molecule.GetName());
}

void CPerformance::HandlePerformanceHeaderParam(CMPerformanceHeaderParam const& molecule)
{
    switch (molecule.GetParam())
    {
    case CMPerformanceHeaderParam::kClockState:
        fHeader.fMasterClockState = static_cast<NSFile_V11::EMIDIClockState>(
            CLimit::Clamp(molecule.GetValue(), NSFile_V11::kMIDIClockRunning));
        break;
    case CMPerformanceHeaderParam::kClockRate:
        fHeader.fMasterClockRate = molecule.GetValue();
        break;
    case CMPerformanceHeaderParam::kGlobalPages:
        fHeader.fGlobalPages = molecule.GetValue() != 0;
        break;
    default:
        // The header has no other performance-wide setting.
        break;
    }
}

void CPerformance::HandlePerformanceKnobMapDump(CMPerformanceKnobMapDump const& molecule)
{
    fKnobMap.ReceiveDumpMolecule(molecule);
}

void CPerformance::HandlePerfBarbMapChangeNotify()
{
    fKnobMap.ClearMap();
    fKnobMap.SetDirty(true);
}

void CPerformance::HandleGlobalKnobAssign(CMGlobalKnobAssign const& molecule)
{
    // A knob or target already taken keeps its assignment.
    fKnobMap.AddKnob(molecule.GetTarget(), molecule.GetKnob());
    SetEdited();
}

void CPerformance::HandleGlobalKnobDeassign(CMGlobalKnobDeassign const& molecule)
{
    fKnobMap.RemoveKnob(molecule.GetKnob());
    SetEdited();
}

void CPerformance::HandleGlobalParameterPageFocus(CMGlobalParameterPageFocus const& molecule)
{
    fKnobMap.SetFocusedParameterPage(molecule.GetPage());
    fPageFocusDirty = false;
}

void CPerformance::HandleSlotSelectionDump(CMSlotSelectionDump const& molecule)
{
    for (unsigned char i = 0; i < kNumberOfSlots; ++i)
    {
        const CPerformanceHeader::TSlot slot(i);
        const bool enabled = molecule.IsSlotEnabled(CSlotSelectionInfo::TSlot(i));
        if (enabled && !fHeader.IsSlotEnabled(slot))
            OpenSlotWindow(TSlot(i));
        fHeader.EnableSlot(slot, enabled);
    }
    fSlotSelectionPending = false;
}

void CPerformance::HandleSlotFocusDump(CMSlotFocusDump const& molecule)
{
    const CMSlotFocusDump::TSlotOrNone slot = molecule.GetSlot();
    if (slot.fValue != CMSlotFocusDump::TSlotOrNone::kNone)
    {
        FocusedSlotFromSynth(fSynth, slot.fValue);
        fHeader.fFocusedSlot = CPerformanceHeader::TSlot(slot.fValue);
        // The slot's window comes to the front, the keyboard stays in the
        // browser.
        const CBrowserFocus browserFocus = CBrowserFocus::Remember();
        OpenSlotWindow(TSlot(slot.fValue));
        browserFocus.Restore();
    }
    fSelectFocusedSlotWindow = false;
}

void CPerformance::HandleKeyboardFocusDump(CMKeyboardFocusDump const& molecule)
{
    for (unsigned char i = 0; i < kNumberOfSlots; ++i)
        fHeader.EnableKeyboard(CPerformanceHeader::TSlot(i),
                               molecule.IsKeyboardEnabled(CSlotSelectionInfo::TSlot(i)));
}

void CPerformance::HandlePerformanceRelease(CMPerformanceRelease const&)
{
    fHeader.SetDirty(true);
    fKnobMap.SetDirty(true);
    fSelectFocusedSlotWindow = true;
    fPageFocusDirty = true;
}

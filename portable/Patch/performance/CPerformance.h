#pragma once

#include "Vostrane/Core/files/CFileSpec.h"
#include "portable/Patch/document/CEditedMark.h"
#include "portable/Patch/maps/CPerfKnobMap.h"
#include "portable/Patch/performance/CPerformanceHeader.h"
#include "portable/Port/CSlotSelectionInfo.h"
#include "portable/Utility/CRangeAddOff.h"
#include "portable/Utility/RangeTags.h"

#include <array>
#include <memory>
#include <string>

class CBubble;
class CPatch;
class CPatchFileCurrent;
class CPerformanceFileCurrent;
class CSynth;

class CMGlobalKnobAssign;
class CMGlobalKnobDeassign;
class CMGlobalParameterPageFocus;
class CMKeyboardFocusDump;
class CMPerformanceHeaderDump;
class CMPerformanceHeaderParam;
class CMPerformanceKnobMapDump;
class CMPerformanceNameDump;
class CMPerformanceRelease;
class CMSlotFocusDump;
class CMSlotSelectionDump;

// Four slot patches (A to D), a performance header and a global knob map:
// the unit a synth is bound to. Without a synth it is a local performance.
//
// Ownership: the performance owns its headers, its knob map, its pending
// values and its CFileSpec. It observes its slot patches (the patch manager
// owns them) and its synth; it never deletes a patch, and when it goes it
// disconnects its patches and unbinds its synth. The performance manager
// owns the performance.
//
// Keeping in step with the synth: the header, the focused global page and the
// knob map are dirty until the synth's answers arrive; CleanDirtyData asks for
// them one request per call. Changes of the header, the name and the slot
// selection made while the synth's global slot is locked are held (the last
// one of each kind) and sent by CleanDirtyData.
//
// Main thread only; no locks.
class CPerformance
{
public:
    using TSlot = CRangeAddOff<unsigned char, (unsigned char)0, 3, TagSlotNumber>;
    static constexpr std::size_t kNumberOfSlots = 4;

    // Nothing known yet: the header, the page focus and the knob map are
    // dirty; no slot holds a patch; no synth.
    CPerformance();
    // Unbinds the synth (without a new performance for it), then disconnects
    // every slot patch, which stays with the patch manager.
    ~CPerformance();
    CPerformance(CPerformance const&) = delete;
    CPerformance& operator=(CPerformance const&) = delete;

    // ---- Binding to a synth
    // The synth first lets go of the performance it held. download: the
    // synth takes this performance; otherwise the synth's performance is read
    // into this one, and the window of the synth's focused slot is selected
    // when its header arrives. The slot patches refresh their window names.
    void ConnectSynth(CSynth* synth, bool download);
    // Only while bound. makeNew: the synth makes a new initial performance
    // for itself. The slot patches refresh their window names.
    void DisconnectSynth(bool makeNew);
    // The synth the performance is bound to, or none.
    CSynth* GetSynth() const;

    // ---- Slot patches
    // Puts the patch into the slot (0..3), after the patch that held it has
    // disconnected itself, and its flash name into the header. download
    // with a bound synth: the synth sends the patch to the slot, and the
    // performance is edited. Otherwise, with a bound synth, the slot is read
    // again from the synth and the knob map is emptied and asked for again.
    // Called by the patch when it binds itself.
    void ConnectPatch(TSlot slot, CPatch* patch, bool download);
    // Empties the slot, drops the slot's global knob assignments and marks
    // the performance edited. Called by the patch when it unbinds itself.
    void DisconnectPatch(TSlot slot);
    // False, and none, for the slot none.
    bool HasPatch(TSlot slot) const { return GetPatch(slot) != nullptr; }
    CPatch* GetPatch(TSlot slot) const
    {
        return slot.fValue < kNumberOfSlots ? fPatch[slot.fValue] : nullptr;
    }
    // Opens the window of the slot's patch at the default place, or brings
    // it forward when it is open; a slot without a patch is left alone.
    void OpenSlotWindow(TSlot slot) const;
    // The slot's patch name in the header; setting it marks the performance
    // edited. The slot none has no name and takes none.
    std::string GetPatchName(TSlot slot) const;
    void SetPatchName(TSlot slot, std::string const& name);

    // ---- Name, edited flag, window names
    // The header's performance name; setting it marks the performance edited
    // and always refreshes the window names.
    std::string GetName() const;
    void SetName(std::string const& name);
    // The file name, with its extension, of the document the performance was
    // loaded from or saved to.
    std::string GetNameFromDefaultFileSpec() const;
    // The file name to propose when saving.
    std::string GetSuggestedFileName() const;
    // The document the performance was loaded from or saved to; none without
    // one.
    NSVostrane::CFileSpec const* GetFileSpec() const { return fFileSpec.get(); }
    // The performance's edited mark (CEditedMark) over its whole document:
    // name, settings, global knobs and the four slot patches. Exact: a mark
    // an edit left stale is computed first.
    bool IsEdited() const;
    // What the slot windows show: computed when an edit found the mark
    // clear, else the mark as last computed (the idle pass keeps it in step
    // through RefreshEditedMark, away from a knob drag's steps).
    bool ShowsEdited() const;
    // An edit changed (or is about to change) the performance or a slot
    // patch: the mark is computed when next asked for.
    void SetEdited();
    // The edits are let go (Don't Save, a quit that discards).
    void ClearEditedFlag();
    // The performance is what its document holds now (just read or written,
    // or a new one); so is each slot patch.
    void TakeDocumentImage();
    // Computes a mark an edit left stale; for the idle pass.
    void RefreshEditedMark();
    // A document of the user's: local (no synth holds it), not made up
    // around a single patch, and opened from a document, written to one or
    // made new as one (it has a document image). Only such a performance
    // asks before closing.
    bool IsDocument() const;
    // A document that is edited: closing its last window or quitting asks.
    bool NeedToBeSaved() const;
    // Another slot patch than the given one has its window open: closing
    // the given one's window leaves the performance in place.
    bool HasOtherSlotWindow(CPatch const& patch) const;
    // Every slot patch recomputes its window title.
    void RefreshPatchWindowNames();
    // Made up by the editor around a single patch: sent in patch mode, and
    // not saved while local.
    void FlagVoidPerformance(bool isVoid) { fVoidPerformance = isVoid; }
    bool IsVoidPerformance() const;

    // ---- State
    // A slot without a patch, a dirty slot patch, a dirty header or knob map,
    // or a page focus still to be asked for.
    bool IsDirty() const;
    // Never while loading, while saving, while bound, or while a slot patch
    // has a window.
    bool IsDeletable() const;
    // Set by the one who saves the performance for the length of the save,
    // dialogs included, whose modal loops run the idle passes.
    void SetSaving(bool saving) { fSaving = saving; }
    // Bound and the synth's global slot is locked.
    bool IsLocked() const;
    // Nothing left to ask for: the slot patches, the header, the knob map and
    // the page focus count as known.
    void ClearAllDirtyFlags();

    // Changing the header directly sends nothing: for a performance being
    // set up before it is bound or saved.
    CPerformanceHeader& GetPerformanceHeader() { return fHeader; }
    CPerformanceHeader const& GetPerformanceHeader() const { return fHeader; }
    CPerfKnobMap& GetKnobMap() { return fKnobMap; }
    CPerfKnobMap const& GetKnobMap() const { return fKnobMap; }

    // ---- Applying and sending
    // Applies each molecule in order and stops after a terminating one, then
    // runs the application's set-up pass (when an application runs). A
    // molecule's failure passes on.
    void BubbleInput(CBubble const& bubble);
    // Sends the bubble on a bound synth's user queue, then applies it.
    // Failures of either pass on.
    void UserBubbleOutput(CBubble& bubble);
    // Sends the bubble on a bound synth's cleaner queue; never applied.
    void CleanerBubbleOutput(CBubble& bubble) const;
    // Send the change now through the user output; failures pass on. The
    // slot selection carries a keyboard focus when a slot that had the
    // keyboard is deselected: the selected slots that had it keep it, else
    // the first selected slot takes it.
    void SetPerformanceHeader(CPerformanceHeader const& header);
    void SetPerformanceName(std::string const& name);
    void SetSlotSelection(CSlotSelectionInfo const& selection);
    // The same, but held while the global slot is locked (a later value
    // replaces a held one). A failure of the immediate send is dropped: the
    // value is then neither sent nor held.
    void SetPerformanceHeaderWhenPossible(CPerformanceHeader const& header);
    void SetPerformanceNameWhenPossible(std::string const& name);
    void SetSlotSelectionWhenPossible(CSlotSelectionInfo const& selection);
    // One request each through the cleaner output; failures pass on.
    void SendPerformanceHeaderRequests();
    void SendGlobalParameterPageFocusRequest();
    // The first step due: the header request, the page focus request, the
    // held slot selection, the port manager's slot-focus action for the
    // synth's port (its failures dropped), the held header, the held name.
    // True when a step was due.
    bool CleanDirtyData();

    // ---- Molecules from the synth (and from undo/redo pairs)
    // The header record follows the dump's, but for the performance name;
    // the header is known. Newly enabled slots' windows open.
    void HandlePerformanceHeaderDump(CMPerformanceHeaderDump const& molecule);
    void HandlePerformanceNameDump(CMPerformanceNameDump const& molecule);
    // 0 clock run state (above 1 taken as 1, counted as a clamp), 1 clock
    // rate, 2 global pages; other parameters change nothing. Not an edit.
    void HandlePerformanceHeaderParam(CMPerformanceHeaderParam const& molecule);
    void HandlePerformanceKnobMapDump(CMPerformanceKnobMapDump const& molecule);
    // The knob map is emptied and asked for again.
    void HandlePerfBarbMapChangeNotify();
    // Adds the assignment unless its knob or its target is taken; drops the
    // knob's assignment. Both mark the performance edited.
    void HandleGlobalKnobAssign(CMGlobalKnobAssign const& molecule);
    void HandleGlobalKnobDeassign(CMGlobalKnobDeassign const& molecule);
    // The focused global page (0..14); the page focus is known.
    void HandleGlobalParameterPageFocus(CMGlobalParameterPageFocus const& molecule);
    // The header's enabled flags follow the dump; a held slot selection is
    // dropped.
    void HandleSlotSelectionDump(CMSlotSelectionDump const& molecule);
    // A slot 0..3 becomes the header's focused slot and the port manager's
    // focused slot of the synth's port; none changes neither.
    void HandleSlotFocusDump(CMSlotFocusDump const& molecule);
    // The header's keyboard flags follow the dump.
    void HandleKeyboardFocusDump(CMKeyboardFocusDump const& molecule);
    // The synth released its performance: everything is asked for again.
    void HandlePerformanceRelease(CMPerformanceRelease const& molecule);

    // ---- Documents
    // Fills the performance from a document: the header and the knob map
    // count as known, each slot gets a new patch from the document. Never
    // deletable meanwhile. A slot patch that is not made (its error shown)
    // ends the load with an XFileBase of the kind "cannot use".
    void LoadFromFile(CPerformanceFileCurrent const& file, std::string const& name);
    void LoadFromFile(CPerformanceFileCurrent const& file, NSVostrane::CFileSpec const& spec);
    // The document image of the performance.
    static void PerformanceToFile(CPerformance const* performance, CPerformanceFileCurrent* file);
    // Writes the document; a dirty performance is refused. A slot patch's
    // audition is folded into its document variation first
    // (CPatch::FoldAudition), so that the document holds what each slot plays.
    void SaveToFile(NSVostrane::CFileSpec const& spec);

private:
    // The header kept while the global slot is locked.
    CPerformanceHeader fPendingHeader;
    bool fHeaderPending = false;
    std::string fPendingName;
    bool fNamePending = false;
    bool fSlotSelectionPending = false;
    std::unique_ptr<CSlotSelectionInfo> fPendingSlotSelection;
    // The edited mark's one derivation, and the image it compares.
    bool ComputeEdited() const;
    CEditedMark::TImage EditedMarkImage() const;

    // Computed by IsEdited from a const performance.
    mutable CEditedMark fEditedMark;
    std::unique_ptr<NSVostrane::CFileSpec> fFileSpec;
    CSynth* fSynth = nullptr;
    bool fVoidPerformance = false;
    // After binding for upload: select the focused slot's window when the
    // synth's header arrives.
    bool fSelectFocusedSlotWindow = false;
    bool fPageFocusDirty = true;
    // Slot patches are being made from a document.
    bool fLoading = false;
    bool fSaving = false;
    CPerformanceHeader fHeader;
    std::array<CPatch*, kNumberOfSlots> fPatch{};
    CPerfKnobMap fKnobMap;
};

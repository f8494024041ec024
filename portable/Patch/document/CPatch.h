#pragma once

#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "messages/NSFile_V11/EModuleBandWidth.h"
#include "messages/NSFile_V11/EModuleColor.h"
#include "messages/NSFile_V7/CParamSpec.h"
#include "messages/NSFile_V7/EContext.h"
#include "portable/File/ECableStyle.h"
#include "portable/File/NSFile_V11/CCurrentVoiceData_11.h"
#include "portable/File/NSFile_V11/CModuleParamData_11.h"
#include "portable/File/NSFile_V11/CTextpadData_11.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/content/CPatchToolbarData.h"
#include "portable/Patch/content/CUndoRedo.h"
#include "portable/Patch/document/CEditedMark.h"
#include "portable/Patch/document/CPatchFocusState.h"
#include "portable/Patch/document/CPatchSelection.h"
#include "portable/Patch/document/CPatchSyncState.h"
#include "portable/Patch/document/EForceSetupPreference.h"
#include "portable/Utility/CRangeAddOff.h"
#include "portable/Utility/RangeTags.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CBubble;
class CMolecule;
class CCtrlMap;
class CKnobMap;
class CModule;
class CMorphMap;
class CMutaSynthData;
class CPanel;
class CPatchBackground;
class CPatchHeader;
class CPatchLoad;
class CPatchParamSetting;
class CPatchView;
class CPerformance;
class CPnlControl;
class CPnlLed;
class CSynth;
class CUndoRedoPair;
struct SModuleResourceSpec;

class CMCableConnect;
class CMCableDelete;
class CMCableDump;
class CMCableRecolor;
class CMCtrlAssign;
class CMCtrlDeassign;
class CMCtrlMapDump;
class CMCurrentNotesDump;
class CMCustomData;
class CMDSPPartChange;
class CMKnobAssign;
class CMKnobDeassign;
class CMKnobMapDump;
class CMModuleABCode;
class CMModuleCustomDataDump;
class CMModuleDelete;
class CMModuleDump;
class CMModuleMove;
class CMModuleName;
class CMModuleNameDump;
class CMModuleNew;
class CMModuleParamDump;
class CMModuleRecolor;
class CMMutaLock;
class CMMutaParamDump;
class CMMutaParentCount;
class CMMorphChange;
class CMMorphMapDump;
class CMNotePadDump;
class CMParamChange;
class CMParamFocusDump;
class CMParamSettingCopy;
class CMParamSettingFocus;
class CMParameterPageFocus;
class CMPatchHeaderDump;
class CMPatchLoad;
class CMPatchNameDump;

namespace NSFile_V11
{
class CBarbTargetSpec;
}

// One sound being edited: a local document (from a file or made empty) or the
// image of one slot (A to D) of a connected synth.
//
// Ownership: the patch owns its three contents (FX area, voice area, patch
// settings), its selection, variations, maps, headers, current notes, textpad,
// DSP load, untouched values, undo history and, once the patch mutator has
// asked for it, the mutator data. It observes the performance it
// is a slot of (through which it reaches the synth) and its window, which
// tells the patch when it goes away. The patch manager owns the patch.
//
// Every change of the model is a bubble of molecules applied by BubbleInput:
// each molecule's UseOnPatch calls one handler below. Edits are undo/redo
// pairs handed to the edit cycle, which sends the redo bubble to a connected
// synth slot and applies the same molecules locally.
//
// Patch errors: the handlers follow one of four policies. Quiet handlers drop
// every XPatchError; quiet-missing ones also drop their own XPDontExist for a
// missing module; open handlers pass every exception on; dumps collect the
// patch errors of their entries into one XPatchError of their dump type,
// apply the rest and throw the collection at the end. Variation numbers are
// 0..9 (127 = all, where a handler allows it), morph groups 0..7; other values
// never reach a module, map or header.
//
// Main thread only; no locks.
class CPatch
{
public:
    using TMorphGroup = CRangeAddOff<unsigned char, (unsigned char)0, 7, TagMorphGroup>;
    using TSlot = CRangeAddOff<unsigned char, (unsigned char)0, 3, TagSlotNumber>;

    class CParameterIterator;

    // The eight global modifiers, in the patch's order.
    enum EGlobalModifier : std::int32_t
    {
        kAttack = 0,
        kDecay = 1,
        kSustain = 2,
        kRelease = 3,
        kLfoRate = 4,
        kResonance = 5,
        kTimbre = 6,
        kEffect = 7
    };
    static constexpr std::size_t kNoOfGlobalModifiers = 8;

    // The text shown for the flash name until it has arrived from the synth;
    // filled from the resource file by the first patch made.
    static inline std::string kFlashNameDirtyName;

    // ---- Construction (document)
    // Ten variations (0 to 9), the default focus (patch settings, module 1,
    // parameter 0), the voice area focused, every dirty flag set, the flash
    // name of a new patch, the seven patch-settings modules (the module
    // catalogue must exist). A new patch is locked until ClearAllDirtyFlags.
    // openView opens the patch window at the frame (none: the window places
    // itself). A failure passes on with nothing left registered anywhere.
    CPatch(bool openView, NSVostrane::CGlobalRect const* frame);
    // Disconnect first; the window is not deleted.
    ~CPatch();

    CPatch(CPatch const&) = delete;
    CPatch& operator=(CPatch const&) = delete;

    // ---- Binding to a performance and a synth (document)
    // Leaves the performance or slot it is bound to when another is given,
    // stores the performance and the slot, registers the patch with the
    // performance (without download) and refreshes the window name.
    void ConnectPerformance(CPerformance* performance, TSlot slot);
    // The same with the synth's performance, passing download on: true sends
    // the patch's content to the slot, false fetches the slot's content. A
    // synth without a performance is refused with an XPatchError, the patch
    // left as it was.
    void ConnectSynth(CSynth* synth, TSlot slot, bool download);
    // Unbinds (slot none) when bound, clearing the dirty flags of a dirty
    // patch; always switches the LEDs off, refreshes the window name and runs
    // a set-up pass.
    void Disconnect();

    // ---- State (document)
    // Bound to a performance that has a synth; on a synth whose port is of
    // the Turvik type only slot A counts. Without a port manager the port
    // counts as one without a port object (not Turvik).
    bool IsConnected() const;
    // Any of header, page focus, flash name, current notes, textpad, the
    // three maps, the voice or FX content still to be fetched (the patch
    // settings do not count).
    bool IsPatchDirty() const;
    // Connected and the synth reports the slot locked, or dirty. Edits that
    // must be sent are refused while it holds.
    bool IsLocked() const;
    // In a real performance: on a synth in performance mode whose settings
    // have arrived, or in a local performance that is not a void one.
    bool IsPerformancePatch() const;
    // No window, no performance and no save running (its alerts and dialog
    // run the idle passes): the patch manager may delete it.
    bool IsDeletable() const;
    // The patch's edited mark: an edit since its document was last read or
    // written and Save would now write something else (CEditedMark), or an
    // audition that Save has yet to fold into the document
    // (HasUnsavedAudition). Exact: a mark an edit left stale is computed
    // first.
    bool IsEdited() const;
    // The audition variation (9, which documents do not hold) is focused:
    // what is heard is in no document variation until Save folds it in.
    bool HasUnsavedAudition() const;
    // What the window shows: the patch's mark, or that of the performance
    // document it is a slot of. Computed when an edit found the mark clear,
    // else the mark as last computed: the idle pass keeps it in step
    // (RefreshEditedMark), away from a knob drag's steps.
    bool ShowsEdited() const;
    // Edited and local (bound to no performance): closing or quitting must
    // ask. A slot's patch asks through its performance, when that is a
    // document (CPerformance::NeedToBeSaved).
    bool NeedToBeSaved() const;
    bool HasPatchView() const { return fPatchView != nullptr; }

    // ---- Accessors (document)
    CPatchView* GetPatchView() const { return fPatchView; }
    CPerformance* GetPerformance() { return fPerformance; }
    CPerformance const* GetPerformance() const { return fPerformance; }
    // Only while bound to a performance with a synth.
    CSynth* GetSynth() const;
    NSVostrane::u8 GetPortNumber() const;
    // 0..3; none (4) after a disconnect.
    TSlot GetSlotNumber() const { return fSlot; }
    // 0 the FX area, 1 the voice area, 2 the patch settings; any other value
    // the voice area.
    CPatchData& GetPatchData(NSFile_V7::EContext context);
    CPatchData const& GetPatchData(NSFile_V7::EContext context) const;
    // The header as last received or applied, and the one the editor wants
    // the synth to have.
    CPatchHeader& GetPatchHeader();
    CPatchHeader const& GetPatchHeader() const;
    CPatchHeader& GetRequestedPatchHeader();
    CPatchHeader const& GetRequestedPatchHeader() const;
    CPatchParamSetting& GetParamSettings();
    CPatchParamSetting const& GetParamSettings() const;
    CMorphMap& GetMorphMap();
    CMorphMap const& GetMorphMap() const;
    CKnobMap& GetKnobMap();
    CKnobMap const& GetKnobMap() const;
    CCtrlMap& GetCtrlMap();
    CCtrlMap const& GetCtrlMap() const;
    CPatchLoad& GetPatchLoad();
    CPatchLoad const& GetPatchLoad() const;
    NSFile_V11::CTextpadData_11 const& GetTextpad() const { return fTextpad; }
    NSFile_V11::CCurrentVoiceData_11 const& GetCurrentNotes() const { return fCurrentNotes; }
    // The untouched values of the voice area (context 1) or the FX area (any
    // other context).
    NSFile_V11::CModuleParamData_11 const& GetUntouchedValues(NSFile_V7::EContext context) const;
    // The patch mutator's data, made from the patch on the first call.
    CMutaSynthData& GetMutaSynthData();
    // The mutator data when it has been made, else none: the handlers keep
    // it in step only when it exists.
    CMutaSynthData* FindMutaSynthData() const { return fMutaSynthData.get(); }
    // The focused variation (0..9), kept in the current header. The header
    // takes any byte from the synth or a document; one above 9 reads as 0, as
    // modules hold ten variations only.
    NSVostrane::u8 GetFocusedParamSetting() const;
    // A different variation 0..9 is stored in the current header and the
    // window's module graphics are redrawn; a number above 9 is ignored.
    void UpdateParamSettingFocus(NSVostrane::u8 variation);
    NSVostrane::u8 GetNumberOfParamSettings() const;
    bool DoesParamSettingExist(NSVostrane::u8 variation) const;
    // The placeholder while the flash name has not arrived.
    std::string GetFlashName() const;
    // Stores the name, clears the flash-name dirty flag, tells a connected
    // synth's slot and refreshes the window name.
    void SetFlashName(std::string const& name);
    std::string const& GetWindowName() const { return fWindowName; }
    // Recomputes the window title; never throws (the old name stays).
    void SetWindowName();
    // The name the Windows menu lists the patch's window under: the window
    // name; when that is empty (a patch whose name was emptied), the
    // document's file name, else the name a new patch is given.
    std::string GetWindowsMenuName() const;
    NSFile_V7::EContext GetContextFocus() const { return fFocus.GetContextFocus(); }
    // Only 0 and 1 are taken.
    void SetContextFocus(NSFile_V7::EContext context);
    // The indicator byte of a morph group 0..7; other groups are ignored (0).
    void SetMorphIndicator(TMorphGroup group, NSVostrane::u8 value);
    NSVostrane::u8 GetMorphIndicator(TMorphGroup group) const;
    // The patch has lost its place to another: the patch manager's next
    // idle pass asks its window to close.
    void SetStatusWantsToClose() { fWantsToClose = true; }
    bool WantsToClose() const { return fWantsToClose; }
    void ClearStatusWantsToClose() { fWantsToClose = false; }
    // An edit changed (or is about to change) the patch: the patch's mark,
    // and its performance's, are computed when next asked for.
    void SetEdited();
    // The edits are let go (Don't Save, a quit that discards): nothing is
    // edited until the next edit.
    void ClearEditedFlag();
    // The patch is what its document holds now (just read or written, or a
    // new patch): the image Save would write is kept to compare with.
    void TakeDocumentImage();
    // Computes a mark an edit left stale and refreshes the window when it
    // changed; for the idle pass.
    void RefreshEditedMark();
    // Panel edits use the focused variation; the parameter pages edit every
    // variation while the flag is set, else the focused one.
    bool IsEditAllVariations() const { return fEditAllVariations; }
    void SetEditAllVariations(bool all) { fEditAllVariations = all; }

    // ---- Synchronisation with the synth (document)
    // The header, page focus, flash name (refreshing the window name),
    // current notes, maps, voice and FX contents and textpad become known.
    // The patch settings' flags are left as they are.
    void ClearAllDirtyFlags();
    // The LED flush and the focus request count as done: for patches whose
    // content the editor made itself.
    void SetAllSyncronizationFlags();
    // Forwarded to the DSP load; the handlers keep additions and removals
    // paired.
    void AddModuleToPatchLoad(CModule const& module);
    void RemoveModuleFromPatchLoad(CModule const& module);
    void AddCableToPatchLoad(NSFile_V7::EContext context);
    void RemoveCableFromPatchLoad(NSFile_V7::EContext context);
    void DspGroupChanged(NSFile_V7::EContext context);
    NSVostrane::u32 GetFreeDynamicRam() const;
    // The synth's load report of one area: the slot's LED blink data is
    // flushed (when connected), the LED flush counts as not done, and the
    // DSP load takes the report.
    void SetDspReportedLoad(NSFile_V7::EContext context, SModuleResourceSpec const& spec);

    // ---- Edit cycle
    // Applies every molecule in order: destination performance to the
    // patch's performance (skipped without one), any other to the patch. A
    // patch error of one molecule is counted and the next molecule follows;
    // the message of the first counted error that is not XPDontExist is kept.
    // Any other exception stops the loop and passes on without a set-up pass.
    // After the last molecule: the set-up pass when kForceSetup, then
    // XDrovakBase with the kept message when anything was counted.
    void BubbleInput(CBubble const& bubble, EForceSetupPreference preference);
    // Stamps the slot, sends on a connected synth's user queue, then applies
    // (errors pass on). A bubble too large for one message shows alert
    // 500128004 and is neither sent nor applied: false.
    bool UserBubbleOutput(CBubble& bubble);
    // Stamps the slot, sends at once to a connected synth (errors of the send
    // pass on), then applies; errors of the local application are dropped.
    void RealTimeBubbleOutput(CBubble& bubble);
    // Stamps the slot and sends on a connected synth's cleaner queue; never
    // applied.
    void CleanerBubbleOutput(CBubble& bubble) const;
    // Commits an edit: its redo bubble goes through the user (real-time)
    // output, then the history files the pair. A pair with an empty redo
    // bubble, a failed output or a bubble too large to send is dropped and
    // the history stays as it was. A user edit is all or nothing: when its
    // redo bubble fails to apply (a patch error of any molecule, or any
    // other exception), its undo bubble puts back what had applied, the
    // patch's and the performance's edited marks are left as they were, and
    // the failure passes on for the caller to report. Every step the history files, undoes or
    // redoes marks the patch edited (SetEdited), whichever handlers its
    // molecules reach.
    void UndoUserBubbleOutput(std::unique_ptr<CUndoRedoPair> pair);
    void UndoRealTimeBubbleOutput(std::unique_ptr<CUndoRedoPair> pair);
    // Files a pair whose redo values were streamed already (the end of a
    // drag); sends nothing. An empty redo bubble is dropped.
    void AddUndoRedoBubblePair(std::unique_ptr<CUndoRedoPair> pair);
    // Replay the newest undo (redo) bubble through the output its pair
    // names. The history moves the pair first. Only when AnyUndo (AnyRedo).
    void Undo();
    void Redo();
    bool AnyUndo() const;
    bool AnyRedo() const;
    // The history as it stands, to be read only.
    CUndoRedo const& GetUndoRedo() const { return fUndoRedo; }
    // The application's set-up pass, when an application runs.
    void ForceSetup();
    // Changes whenever a change that panels of every area may show is
    // applied through BubbleInput. Only ever grows.
    std::uint32_t GetViewStamp() const { return fViewStamp; }
    // The stamp of the area's panels: it changes with GetViewStamp and with a
    // dump of that area alone (its modules, parameters, cables, names or
    // custom data). A panel that recorded it at its last pass and still reads
    // the same value (and whose own module was not marked) may keep what it
    // shows during a tracked set-up pass. Only ever grows.
    std::uint32_t GetViewStamp(NSFile_V7::EContext context) const;

    // ---- Global modifiers
    // Unless locked: stores the modifier (-50..+50) and sends the recomputed
    // values of its parameter kinds in the focused variation as one real-time
    // bubble. A locked patch keeps its old modifier.
    void SetGlobalAttackModifier(int modifier);
    void SetGlobalDecayModifier(int modifier);
    void SetGlobalSustainModifier(int modifier);
    void SetGlobalReleaseModifier(int modifier);
    void SetGlobalLfoRateModifier(int modifier);
    void SetGlobalResonanceModifier(int modifier);
    void SetGlobalTimbreModifier(int modifier);
    void SetGlobalEffectModifier(int modifier);
    int GetGlobalAttackModifier() const { return fGlobalModifiers[kAttack]; }
    int GetGlobalDecayModifier() const { return fGlobalModifiers[kDecay]; }
    int GetGlobalSustainModifier() const { return fGlobalModifiers[kSustain]; }
    int GetGlobalReleaseModifier() const { return fGlobalModifiers[kRelease]; }
    int GetGlobalLfoRateModifier() const { return fGlobalModifiers[kLfoRate]; }
    int GetGlobalResonanceModifier() const { return fGlobalModifiers[kResonance]; }
    int GetGlobalTimbreModifier() const { return fGlobalModifiers[kTimbre]; }
    int GetGlobalEffectModifier() const { return fGlobalModifiers[kEffect]; }
    // The changes of one parameter kind under modifier, voice area then FX
    // area, sent as one real-time bubble when there is any.
    void ApplyDistribution(int kind, int modifier);
    // Appends the parameter changes of one area's content, computed from its
    // untouched values, for the focused variation.
    void ApplyDistribution(CBubble& bubble, CPatchData const& content,
                           NSFile_V11::CModuleParamData_11 const& untouched, int kind,
                           int modifier) const;
    // The untouched values mirror the focused variation again and every
    // modifier reads 0.
    void ResetUntouchedData();

    // ---- Parameter focus, selection and morph group
    // The focused parameter; module 0 means no focus.
    NSFile_V7::CParamSpec GetParamFocus() const;
    bool HasFocusedParam() const { return fFocus.HasFocusedParam(); }
    // Moves the focus to the parameter by a real-time parameter focus dump;
    // nothing when it has it already; held back while the patch is locked.
    void InternalSetFocus(NSFile_V7::CParamSpec const& spec);
    // A deleted module loses the focus to the first parameter reachable from
    // the default focus, else to no focus. Local only.
    void RemoveFocusFrom(NSFile_V7::EContext context, NSVostrane::u8 moduleId);
    // Without a focus, the first parameter reachable from the default focus
    // takes it. Local only.
    void PossibleSetNewFocus();
    // The addressed module exists in its area and has the parameter.
    bool IsParamValid(NSFile_V7::CParamSpec const& spec) const;
    // The module exists and its type morphs the parameter.
    bool IsParamMorphable(NSFile_V7::CParamSpec const& spec) const;
    // The LED of the target's module panel; none when the module is missing
    // or the number is not below its type's LED count.
    CPnlLed* GetLedFromBarbTarget(NSFile_V11::CBarbTargetSpec const& target) const;
    // The panel control of the addressed parameter; none at the end.
    CPnlControl* GetControllerFromParamSpec(NSFile_V7::CParamSpec const& spec);
    // Context help ids: of the parameter's module type; for the window, of
    // the focus, the one selected module or the focused selected module.
    long GetContextIdForParameter(NSFile_V7::CParamSpec const& spec);
    long GetContextIdForFocus();

    // Adds the panel; its area 0 or 1 becomes the focused context, and the
    // focus moves to the module's parameter 0 unless it lies on the module.
    void AddToSelection(CPanel* panel);
    void RemoveFromSelection(CPanel* panel);
    // Every selected panel is marked unselected; the selection is emptied.
    void ClearSelection();
    bool IsSelectionEmpty() const;
    // Every panel of the focused context, in list order.
    void SelectAll();

    // The morph group focused in the main toolbar; none (8) without one.
    TMorphGroup GetFocusedMorphGroup() const;
    // Redraws the window's module graphics (the group lives in the toolbar).
    void SetFocusedMorphGroup(TMorphGroup group);

    // ---- Module creation
    // Puts a new module into an area: created from the catalogue, placed,
    // appended (the area owns it), added to the DSP load, the area's view and
    // the untouched values. Refusals, with the patch unchanged: XPToMany (the
    // area holds 127 modules), XPDoubleAssignment (the id is in use),
    // XPOutOfRange (column or row above 127, colour above 24, context above
    // 2), a type the catalogue lacks. The part-selector list is fitted to the
    // type's selector count.
    CModule& InternalNewModule(NSFile_V7::EContext context, NSVostrane::u8 type, NSVostrane::u8 id,
                               NSVostrane::u8 column, NSVostrane::u8 row,
                               NSFile_V11::EModuleColor colour,
                               NSFile_V11::EModuleBandWidth bandWidth,
                               std::vector<NSVostrane::u8> const& partSelectors, bool locked);

    // ---- Handlers of single changes
    // Quiet: a patch error is dropped where it arises; what was done before
    // it stays done.
    void HandleModuleNew(CMModuleNew const& molecule);
    void HandleModuleDelete(CMModuleDelete const& molecule);
    void HandleModuleName(CMModuleName const& molecule);
    void HandleModuleMove(CMModuleMove const& molecule);
    void HandleCustomData(CMCustomData const& molecule);
    void HandleCableConnect(CMCableConnect const& molecule);
    void HandleCableDelete(CMCableDelete const& molecule);
    void HandleCableRecolor(CMCableRecolor const& molecule);
    void HandleMorphChange(CMMorphChange const& molecule);
    void HandleKnobAssign(CMKnobAssign const& molecule);
    void HandleKnobDeassign(CMKnobDeassign const& molecule);
    void HandleCtrlAssign(CMCtrlAssign const& molecule);
    void HandleCtrlDeassign(CMCtrlDeassign const& molecule);
    void HandlePatchLoad(CMPatchLoad const& molecule);
    // Quiet-missing: a missing module, or a parameter the module lacks,
    // changes nothing and reports nothing.
    void HandleParamChange(CMParamChange const& molecule);
    // Quiet about a missing module; otherwise open.
    void HandleModuleABCode(CMModuleABCode const& molecule);
    // Open: every exception passes on.
    void HandleModuleRecolor(CMModuleRecolor const& molecule);
    void HandleModuleDSPGroup(CMDSPPartChange const& molecule);
    void HandleParamSettingCopy(CMParamSettingCopy const& molecule);
    void HandleParamSettingFocus(CMParamSettingFocus const& molecule);
    void HandleParameterPageFocus(CMParameterPageFocus const& molecule);
    // The knob map is emptied and fetched again.
    void HandleBarbMapChangeNotify();
    // The mutator data, when it exists, takes the parent count.
    void HandleMutaParentCountMolecule(CMMutaParentCount const& molecule);
    // Locks or unlocks a module of the area against the mutator and redraws
    // its panel; a context above 2 or a module the area lacks changes
    // nothing.
    void ReceiveMutaLockMolecule(CMMutaLock const& molecule);

    // ---- Dump handlers
    // Collect: each entry's patch error is counted into one XPatchError of
    // the dump's type, thrown once the dump is applied.
    void HandlePatchHeaderDump(CMPatchHeaderDump const& molecule);
    void HandlePatchNameDump(CMPatchNameDump const& molecule);
    void HandleKnobMapDump(CMKnobMapDump const& molecule);
    void HandleCtrlMapDump(CMCtrlMapDump const& molecule);
    void HandleMorphMapDump(CMMorphMapDump const& molecule);
    void HandleModuleDump(CMModuleDump const& molecule);
    void HandleCableDump(CMCableDump const& molecule);
    void HandleModuleParamDump(CMModuleParamDump const& molecule);
    void HandleModuleNameDump(CMModuleNameDump const& molecule);
    void HandleModuleCustomDataDump(CMModuleCustomDataDump const& molecule);
    void HandleParamFocusDump(CMParamFocusDump const& molecule);
    // Open.
    void HandleCurrentNotesDump(CMCurrentNotesDump const& molecule);
    void HandleNotePadDump(CMNotePadDump const& molecule);
    // Collect, of the parameters' dump type, after the morph map's: aimed at
    // the variations, each listed module takes the values of the variations
    // held (their integer parts within the parameters' ranges) and counts as
    // fetched, and the morph map takes the morphs as a morph map dump does
    // (its repair's error is thrown at once). Then, whatever the target,
    // the mutator data (when it exists) takes the individuals and the
    // untouched values are reset.
    void HandleMutaParamDumpMolecule(CMMutaParamDump const& molecule);

    // ---- MIDI controller assignment edits
    // Each edit gathers controller assign and deassign molecules into one
    // user undo/redo pair and commits it through UndoUserBubbleOutput; an
    // edit that finds nothing to change records nothing. The controller map
    // changes only as the pair is applied. Out of memory drops the pair and
    // is reported (a failure while the pair is filled leaves the patch and
    // the history as they were); any other failure passes on, the pair
    // dropped. The callers test the lock.
    //
    // The selection variants visit every parameter of each selected panel's
    // module (looked up by the panel's id in the area of its context), in
    // selection order, then parameter order. The knob-map variants visit,
    // for each used knob in ascending order, the target parameter, then its
    // companion (the parameter that shares the knob) unless the companion is
    // none, the parameter itself, or has a knob of its own (it is visited
    // there). A knob on an LED, or on a parameter the patch lacks (a stale
    // entry), is skipped; a companion at or above the parameter count counts
    // as none.
    //
    // Auto-assign gives each visited parameter without a controller the
    // lowest assignable controller (MIDICtrl: valid, not pre-assigned) that
    // neither the map nor this edit has given away; a parameter with a
    // controller keeps it. When none is left, the selection variant records
    // nothing at all, the knob-map variant what it gathered so far. Nothing
    // happens for an empty selection.
    void InternalAutoAssignMIDICtrl();
    void InternalAutoAssignMIDICtrlFromKnobMap();
    // Every visited parameter loses its controller, a pre-assigned one too.
    void InternalDeassignMIDICtrl();
    // Every visited parameter loses a controller that is not pre-assigned.
    void InternalDeassignMIDICtrlFromKnobMap();
    // Every assignment of a valid controller that is not pre-assigned goes.
    void InternalDeassignMIDICtrlAll();

    // ---- Cable edits
    // Each is one undoable user edit of the area of the context (0 FX, 1
    // voice): the area's generator fills one pair, which is committed
    // (UndoUserBubbleOutput). A pair without redo molecules is dropped and
    // nothing is sent, applied or recorded; so an edit for a connector that
    // is in no chain records nothing. Out of memory while the pair is filled
    // or committed drops the pair, is logged and asks for the application's
    // deferred alert 500128006; every other failure, such as the
    // content's patch errors, passes on with the pair dropped. None tests
    // the lock: callers that must not edit a locked patch test it first.
    void InternalCableConnect(NSFile_V7::EContext context,
                              NSFile_V11::CCableSegmentSpec const& segment);
    // Deletes the connector's branch (its whole chain at the chain's base).
    void InternalCableDelete(NSFile_V7::EContext context, NSFile_V7::CConnector const& connector);
    void InternalCableBreak(NSFile_V7::EContext context, NSFile_V7::CConnector const& connector);
    void InternalCableMove(NSFile_V7::EContext context, NSFile_V7::CConnector const& from,
                           NSFile_V7::CConnector const& to);
    void InternalCableDisconnect(NSFile_V7::EContext context,
                                 NSFile_V7::CConnector const& connector);
    // Recolours the connector's branch (its whole chain at the chain's base).
    void InternalRecolorCable(NSFile_V7::EContext context, NSFile_V7::CConnector const& connector,
                              NSFile_V11::ECableColor colour);
    // Deletes, as one edit, every chain without an output that reaches a
    // module input: the FX area's first, then the voice area's, each chain
    // once.
    void InternalDeleteUnusedCables();

    // ---- Load and save
    // Fills the document data from the model: header (its focused variation
    // 0 when the set lacks it), module lists, current notes, cables, the
    // values and morphs of the given variations, knob and controller maps,
    // custom data, module names and textpad.
    // (The document class is declared by its first mention here.)
    void PatchToFile(class CPatchFileCurrent* file, CPatchParamSetting const& settings) const;
    // Appends one dump molecule per record of the data, in document order.
    // A record that cannot be read passes its error on; the molecules
    // appended before it stay in the caller's bubble.
    void FileToBubble(CPatchFileCurrent const& file, CBubble* bubble) const;
    // The patch with all its variations as dump molecules, header and module
    // lists first, for a download to the synth.
    void GetCompletePatchDump(CBubble& bubble) const;
    // A slot patch of a performance document, named by the slot. Applies the
    // records as a synth upload is applied; afterwards parameter page 0, the
    // file's focused variation, nothing left to fetch. Patch errors applied
    // around: one XFileBase kind 0 with the first kept message (a warning).
    // An XFileBase keeps its kind.
    void LoadFromFile(CPatchFileCurrent const& file, std::string const& name);
    // A patch document, named after the file; the document is remembered
    // unless it lies directly in the preferences folder. Errors as above.
    void LoadFromFile(CPatchFileCurrent const& file, NSVostrane::CFileSpec const& spec);
    // The module lists and cables of a document image in one order (modules
    // by id, cables by their ends), so that images of the same patch compare
    // equal however its lists came about (an undone delete puts a module
    // back at the end of its list). For comparing only: the order of a
    // written document is the model's.
    static void PutInCanonicalOrder(class CPatchFile_23& file);
    // Writes the document with variations 0 to 8 through the safe save. A
    // dirty patch is refused ("Synth and editor is currently not in sync,
    // please try again.") and a converted one asks first: false, nothing
    // written, when the user refuses. An audition is folded in first
    // (FoldAudition), so that the document holds what is heard. Every
    // failure passes on and leaves an old file as it was. After the write
    // the patch remembers the document, takes its name (unless locked) and
    // is no longer edited.
    bool SaveToFile(NSVostrane::CFileSpec const& spec);
    // While the audition variation is focused: its values and morphs are
    // copied into the document variation focused before the audition, which
    // takes the focus, as one undo step (undo gives the variation its old
    // values and the audition back). Nothing otherwise. A locked patch is
    // refused (XFileBase, "not in sync"): it cannot take the step.
    void FoldAudition();
    // Writes a copy of the patch as SaveToFile writes its document (a dirty
    // patch refused alike, failures passed on, no question asked). The patch
    // keeps its name, its document, its converted mark and its edited state:
    // the next save still goes to its own document. An audition is not
    // folded in (that would change the patch): the copy holds the document
    // variations as they are.
    void SaveCopyToFile(NSVostrane::CFileSpec const& spec);
    // The File Save command: to the patch's document while its name still
    // gives the patch name, else through the save-as dialog. False when
    // cancelled, refused or failed; a file error is shown in an alert.
    bool SavePatch();
    bool HasDefaultFileSpec() const { return fFileSpec != nullptr; }
    // The document's file name with its extension; empty without one.
    std::string GetNameFromDefaultFileSpec() const;
    // The document's file name while it still gives the patch name, else a
    // file name made from the patch name.
    std::string GetSuggestedFileName() const;
    // Keeps at most 1024 characters, sends them unless locked, and marks the
    // patch edited.
    void SetTextpadString(std::string const& text);
    // Marks the patch edited and asks the synth again for the notes it plays.
    void MarkCurrentNotesAsDirty();

    // ---- Map side of module deletion and replacement
    // Each adds to the pair the map side of deleting or replacing the module
    // of the context's area, by forwarding to the patch's map and, for the
    // knobs, then to the global knob map of the performance the patch sits
    // in, at the patch's slot (a patch without a performance, or bound to no
    // slot, adds no global knob molecule). Delete: every assignment on the
    // module is freed, undo gives it back whole. Replace: every assignment of
    // an old parameter that the replacer maps is made again on the new
    // module's parameter, undo frees it; the old module's own assignments are
    // the delete side's, in the same edit. A failing map clears the whole
    // pair and the failure passes on. (The replacer's class is declared by
    // its first mention here.)
    void GetKnobMapDeleteModuleMolecules(NSFile_V7::EContext context, NSVostrane::u8 moduleId,
                                         CUndoRedoPair* pair) const;
    void GetCtrlMapDeleteModuleMolecules(NSFile_V7::EContext context, NSVostrane::u8 moduleId,
                                         CUndoRedoPair* pair) const;
    void GetMorphMapDeleteModuleMolecules(NSFile_V7::EContext context, NSVostrane::u8 moduleId,
                                          CUndoRedoPair* pair) const;
    void GetKnobMapReplaceModuleMolecules(NSFile_V7::EContext context, NSVostrane::u8 oldId,
                                          NSVostrane::u8 newId,
                                          class CModuleReplacer const& replacer,
                                          CUndoRedoPair* pair) const;
    void GetCtrlMapReplaceModuleMolecules(NSFile_V7::EContext context, NSVostrane::u8 oldId,
                                          NSVostrane::u8 newId, CModuleReplacer const& replacer,
                                          CUndoRedoPair* pair) const;
    void GetMorphMapReplaceModuleMolecules(NSFile_V7::EContext context, NSVostrane::u8 oldId,
                                           NSVostrane::u8 newId, CModuleReplacer const& replacer,
                                           CUndoRedoPair* pair) const;

    // ---- Module edits
    // Each is one undoable user edit: its molecules (the content's generators
    // and the map side above) fill one pair, which is committed
    // (UndoUserBubbleOutput); the patch changes only as the pair is applied,
    // and a pair without redo molecules records nothing. Out of memory while
    // the pair is filled or committed drops the pair, is logged and asks for
    // the application's deferred alert 500128006; every other
    // failure passes on with the pair dropped. Only the variation focus
    // tests the lock; callers test it before the others.
    //
    // The selected modules, in selection order, with their knobs, global
    // knobs, controllers and morphs; drags in progress end first. Nothing at
    // all for an empty selection.
    void InternalDeleteSelection();
    // The modules without use in the voice area, then in the FX area, each
    // area in passes until none is left, with their assignments.
    void InternalDeleteUnusedModules();
    // Replaces the module of the context's area by a module of the new type
    // of its replacement group; cables, values and assignments follow where
    // the group's replacer maps them. Refused with XPDontExist, recording
    // nothing, when the area holds no module with the id and the old type,
    // or the new type is no candidate of the group or may not stand in the
    // context (a stale panel or menu).
    void InternalReplaceModule(NSFile_V7::EContext context, NSVostrane::u8 oldType,
                               NSVostrane::u8 moduleId, NSVostrane::u8 newType);
    // Every selected module gets the colour, one that has it already too;
    // undo gives each the colour its panel shows now. Nothing for an empty
    // selection.
    void InternalRecolorSelection(NSFile_V11::EModuleColor colour);
    // Every selected module whose mutator lock differs takes the lock; undo
    // gives each its present state. Records nothing for an empty selection
    // or when no module changes.
    void InternalLockSelection(bool lock);
    // Focuses another variation 0..9. Nothing for the focused one, a number
    // above 9, or while the patch is locked. With a focused mutator
    // individual, undo puts the mutator's marker back on it first.
    void InternalSetFocusedParamSetting(NSVostrane::u8 variation);
    // Ends the drags in progress in the patch's window and the clipboard.
    void AbortUserActions();
    // The mouse went down on the selected panel at (x, y), canvas pixels:
    // the application's clipboard, when there is one, starts moving or
    // drag-copying the selection.
    void TriggCopyDragSelection(CPanel* panel, short x, short y);
    // The selected panels of the patch's window.
    CPatchSelection const& GetSelection() const { return fFocus.GetSelection(); }

    // ---- Window
    // The window of the patch, made by the patch and owned by the window
    // list; a window already open is brought to the front instead. frame:
    // where it opens (none: the remembered frame, else the window places
    // itself). A new window clears the edited flag, is primed and moves to
    // the front of the patch manager's window order. A failure to make or
    // show it deletes the window again and passes on.
    void OpenPatchView(NSVostrane::CGlobalRect const* frame);
    // Called by the window while it is destroyed: the patch remembers its
    // frame for the next opening, forgets it and is no longer edited.
    void HandlePatchViewDestruction();
    // Brings the window to the front; nothing without one.
    void PatchViewSelect();
    // Asks the window to close (it may refuse); nothing without one.
    void ViewTryClosing();
    // The canvas of an area while the window is open: 0 the FX area, 2 the
    // patch settings (the window's toolbar, when it has one), any other
    // value the voice area. None without a window.
    CPatchBackground* GetBkg(NSFile_V7::EContext context) const;
    // Passed to both area canvases of the window; nothing without one.
    void SetCableStyle(ECableStyle style);
    void SetMutaLockVisible(bool visible);
    // The window redraws its cables shaken; nothing without one.
    void ShakeCables();
    // Destroys the window at once, asking nothing; nothing without one.
    void DestroyPatchView();
    // The window redraws its module graphics (a variation, the dirty flags or
    // the morph group changed); nothing without one.
    void UpdatePatchViewGraphics() const;
    // Passed to the window; nothing without one.
    void SetCableColorVisibility(NSFile_V11::ECableColor colour, bool visible) const;
    // The window lays out its areas again (the splitter moved); nothing
    // without one.
    void PositionPatchViewSubViews() const;
    // The place of the window in the patch manager's window order (0 the
    // front) and its frame; only while the patch has a window.
    NSVostrane::u16 GetWindowOrder() const;
    void SetWindowOrder(NSVostrane::u16 order) const;
    void GetWindowFrame(NSVostrane::CGlobalRect* frame) const;
    // The same of any patch window, and the patch it shows.
    static NSVostrane::u16 GetWindowOrderOf(CPatchView const& view);
    static void SetWindowOrderOf(CPatchView& view, NSVostrane::u16 order);
    static CPatch* GetPatchOf(CPatchView const& view);
    // The area of a canvas and its content (none for a canvas without a
    // patch).
    static NSFile_V7::EContext GetContextOf(CPatchBackground const& canvas);
    static CPatchData* GetContentOf(CPatchBackground const& canvas);
    // The modal save alert of the patch window for this patch (see
    // CPatchView::SaveAlert for the answers); it needs no window of its own.
    NSVostrane::s16 SaveAlert(bool allowFourth) const;
    // The same question about a performance document, by its name.
    static NSVostrane::s16 PerformanceSaveAlert(std::string const& name, bool allowFourth);
    // The modal questions of saving a patch or a performance document (see
    // CFilePortUtils for the answers).
    static bool ConvertAlert(std::string const& name);
    static bool SaveAsPatchDialog(std::unique_ptr<NSVostrane::CFileSpec>& file,
                                  std::string const& name);
    static bool SaveAsPerformanceDialog(std::unique_ptr<NSVostrane::CFileSpec>& file,
                                        std::string const& name);

    // ---- The canvases of the window
    // Each passes a change of the model to the canvas of the context's area
    // (GetBkg); nothing without a window.
    void PrfAddModule(NSFile_V7::EContext context, CPanel* panel) const;
    void PrfDeleteModule(NSFile_V7::EContext context, NSVostrane::u8 module) const;
    void PrfMoveModule(NSFile_V7::EContext context, NSVostrane::u8 module, NSVostrane::u8 column,
                       NSVostrane::u8 row) const;
    void PrfAddCable(NSFile_V7::EContext context,
                     NSFile_V11::CCableSegmentSpec const& segment) const;
    void PrfCableDelete(NSFile_V7::EContext context,
                        NSFile_V11::CCableSegmentSpec const& segment) const;
    void PrfCableRecolor(NSFile_V7::EContext context,
                         NSFile_V11::CCableSegmentSpec const& segment) const;
    void PrfSetParam(NSFile_V7::EContext context, NSVostrane::u8 module, NSVostrane::u8 param,
                     NSVostrane::u8 value) const;
    // Holds the panel updates of the area's canvas until the matching
    // release, so that a dump's many changes to one panel make it re-read the
    // model once (CPatchBackground::HoldGraphicalUpdates). No window opens or
    // closes between the two.
    void HoldPanelUpdates(NSFile_V7::EContext context) const;
    void ReleasePanelUpdates(NSFile_V7::EContext context) const;
    void PrfSetMorph(NSFile_V7::EContext context, NSVostrane::u8 module, NSVostrane::u8 param,
                     char amount) const;
    void PrfSetFocus(NSFile_V7::EContext context, NSVostrane::u8 module, NSVostrane::u8 param,
                     bool focus) const;
    void PrfModuleDSPGroup(NSFile_V7::EContext context, NSVostrane::u8 module, NSVostrane::u8 part,
                           NSVostrane::u8 value) const;
    void PrfSetCustomData(NSFile_V7::EContext context, NSVostrane::u8 module,
                          NSFile_V7::CCustomData const& data) const;
    void PrfSetModuleName(NSFile_V7::EContext context, NSVostrane::u8 module,
                          std::string const& name) const;
    void PrfModuleRecolor(NSFile_V7::EContext context, NSVostrane::u8 module,
                          NSFile_V11::EModuleColor colour) const;
    void PrfModuleABCode(NSFile_V7::EContext context, NSVostrane::u8 module,
                         NSFile_V11::EModuleBandWidth bandWidth) const;
    // The parameter's hint shows its new value.
    void UpdateParamHint(NSFile_V7::EContext context, NSVostrane::u8 module,
                         NSVostrane::u8 param) const;

    // ---- Synchronisation requests, header changes, LEDs and slot focus
    // Sends the next request the patch needs to be in step with its synth
    // slot, at most one per call, in a fixed order: header and name, page
    // focus, modules, cables, parameters, the three maps, module names,
    // custom data, current notes, textpad; then a due header change (through
    // the user output), the DSP load, the LED flush and the parameter focus.
    // True when something was due. An unconnected patch sends nothing but
    // answers as if it had sent. A failure to build or send passes on with
    // the flag left set, so the next call tries the same item again.
    bool CleanDirtyData();
    // Each tests its flag, sends its request through the cleaner output and
    // answers whether it was due. The wrappers ask their contexts in turn
    // (patch settings where they take part, then the voice area, then the FX
    // area) and stop at the first that was due.
    bool SendPatchHeaderRequestBubble() const;
    bool SendParameterPageFocusRequestBubble() const;
    bool SendModuleRequestBubble() const;
    bool SendModuleRequestBubble(NSFile_V7::EContext context) const;
    bool SendCableRequestBubble() const;
    bool SendCableRequestBubble(NSFile_V7::EContext context) const;
    bool SendModuleParamRequestBubble() const;
    bool SendModuleParamRequestBubble(NSFile_V7::EContext context) const;
    bool SendModuleNameRequestBubble() const;
    bool SendModuleNameRequestBubble(NSFile_V7::EContext context) const;
    bool SendModuleCustomDataRequestBubble() const;
    bool SendModuleCustomDataRequestBubble(NSFile_V7::EContext context) const;
    // One patch header dump through the user output: sent to a connected
    // synth and applied, so it becomes the current header.
    void SendPatchHeaderBubble(CPatchHeader const& header);
    // Ignored while the header has not arrived or when it equals the current
    // one. Otherwise it becomes the requested header: an unconnected patch
    // applies it at once; a connected one sends it at once when it is
    // unlocked, nothing is pending and the voice count stays, else holds it
    // until CleanDirtyData finds it due: at once when the voice count stays,
    // 600 ms from now when it changes (each such change pushes the time out).
    void RequestPatchHeaderChange(CPatchHeader const& header);
    // With a window: the requested header with the cables shown or hidden
    // the other way, through RequestPatchHeaderChange.
    void ToggleShowCables();
    // Through the user output: the command that makes the synth send the
    // patch's controller snapshot, and a new flash name (applied locally, it
    // names the patch and the synth's slot).
    void SendControllerSnapCommandBubble();
    void SendFlashNameDump(std::string const& name);
    // Connected, a window is open and the port manager's focused slot lies on
    // this patch's port.
    bool IsAcceptingLEDBlink() const;
    // Shows the synth's LED states of the slot in the window while it
    // accepts them.
    void UpdateBlink();
    // Switches every LED of the window off.
    void ZeroLedBlinkData();
    // The window's idle: a held-back parameter focus that differs from the
    // focus is set (held again while locked); then the LEDs.
    void Idle();
    // Connected and enabled in the performance's header.
    bool IsSelected() const;
    // Connected, a slot focus exists and it is this patch's port and slot.
    bool IsTrulyFocused() const;
    // When selected: this patch's port and slot become the focused ones.
    void SetTrulyFocused();
    // Connected: the synth's current voice count of the slot, known telling
    // whether it has arrived; else 0, not known.
    NSVostrane::u8 GetCurrentNumberOfVoices(bool& known) const;
    // Connected and the synth reports the slot enabled.
    bool IsSlotEnabled() const;
    // Connected: the controller the synth last reported moved for the slot;
    // else 120 (none).
    NSVostrane::u8 GetLastUsedMidiController() const;
    // The port applies the slot's blink messages on its receive task only
    // while the slot's patch is connected and both its areas' loads are
    // reported. The patch tells a connected synth whenever that changes; the
    // performance calls these as it binds its synth (update) and before it
    // lets go of it (withdraw). Unconnected: nothing.
    void UpdatePortBlinkAccepted();
    void WithdrawPortBlinkAccepted();

private:
    using ERecord = CPatchSyncState::ERecord;

    // Leaves a different performance or slot it is bound to, then binds to
    // the slot as ConnectPerformance and ConnectSynth describe.
    void BindToSlot(CPerformance* performance, TSlot slot, bool download);

    // The edited mark's one derivation: what counts as edited.
    bool ComputeEdited() const;
    // The bytes Save would write now, whether the patch is dirty or not.
    CEditedMark::TImage EditedMarkImage() const;

    // The document image with the variations a document holds; a dirty
    // patch is refused (XFileBase): what it holds is not yet the synth's.
    std::unique_ptr<class CPatchFileCurrent> DocumentImage() const;

    // Records what the molecule is about to change for the panels' tracked
    // set-up: a parameter of one module of an area marks that module's panel,
    // a record no panel reads (notes, note pad, load, name, knob and controller
    // maps) nothing, anything else moves the view stamp. False for a molecule
    // the patch cannot place (the performance's): the pass must be a full one.
    bool NoteShownChange(CMolecule const& molecule);

    // The one door of the undo history's new steps: marks the patch edited,
    // then files the pair (whose set-up pass shows the mark).
    void FileUserStep(std::unique_ptr<CUndoRedoPair> pair);
    // Stamps the slot and sends on a connected synth's user queue; a bubble
    // too large for one message shows alert 500128004 and is not sent:
    // false. Other failures of the send pass on.
    bool SendUserBubble(CBubble& bubble);
    // Undoes a user edit whose redo bubble failed part way (see
    // UndoUserBubbleOutput) and puts back the marks it found.
    void RollBackUserStep(CUndoRedoPair& pair, bool patchWasEdited,
                          bool performanceWasEdited) noexcept;

    // Set only while the global modifiers send and apply their own bubble:
    // their parameter changes do not feed the untouched values.
    static inline bool gFromGlobMod = false;

    bool fWantsToClose = false;
    // See GetViewStamp.
    std::uint32_t fViewStamp = 0;
    // Per area, by EContext: the changes of that area's dumps.
    std::array<std::uint32_t, 3> fAreaStamps{};
    // Set while Undo or Redo replays a bubble: its set-up pass is a full one.
    bool fReplaying = false;
    CUndoRedo fUndoRedo;
    // Computed by IsEdited from a const patch.
    mutable CEditedMark fEditedMark;
    // A save is running.
    bool fSaving = false;
    bool fEditAllVariations = false;
    // The document the patch was loaded from or last saved to.
    std::unique_ptr<NSVostrane::CFileSpec> fFileSpec;
    CPatchView* fPatchView = nullptr;
    // The window's frame at its last close, reused at the next opening.
    NSVostrane::CGlobalRect fRememberedFrame;
    CPatchData fFxArea{CPatchData::kOwnsModules, NSFile_V7::kFXArea};
    CPatchData fVoiceArea{CPatchData::kOwnsModules, NSFile_V7::kVoiceArea};
    CPatchToolbarData fPatchSettings;
    CPerformance* fPerformance = nullptr;
    TSlot fSlot{0};
    std::string fWindowName;
    CPatchFocusState fFocus;
    std::array<NSVostrane::u8, 8> fMorphIndicators{};
    std::unique_ptr<CPatchLoad> fPatchLoad;
    // The document was converted from an older data version.
    bool fConverted = false;
    NSFile_V11::CTextpadData_11 fTextpad;
    // Variations 0 to 9; the morph map observes them, so they are made first
    // and go last.
    std::unique_ptr<CPatchParamSetting> fParamSettings;
    std::unique_ptr<CCtrlMap> fCtrlMap;
    std::unique_ptr<CMorphMap> fMorphMap;
    std::unique_ptr<CKnobMap> fKnobMap;
    std::string fFlashName;
    std::unique_ptr<CPatchHeader> fPatchHeader;
    // The document variation (0..8) focused last: where an audition is
    // folded on Save.
    NSVostrane::u8 fDocumentFocus = 0;
    CPatchSyncState fSync;
    NSFile_V11::CCurrentVoiceData_11 fCurrentNotes;
    NSFile_V11::CModuleParamData_11 fUntouchedVoice{NSFile_V7::kVoiceArea};
    NSFile_V11::CModuleParamData_11 fUntouchedFx{NSFile_V7::kFXArea};
    std::array<int, kNoOfGlobalModifiers> fGlobalModifiers{};
    // Declared last: it observes the patch and goes first.
    std::unique_ptr<CMutaSynthData> fMutaSynthData;
};

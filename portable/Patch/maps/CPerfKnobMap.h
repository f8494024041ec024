#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "messages/NSFile_V11/CBarbTargetSpec.h"
#include "messages/NSFile_V7/CParamSpec.h"
#include "messages/NSFile_V7/EContext.h"
#include "portable/File/NSFile_V11/CKnobMapData_11.h"
#include "portable/Patch/maps/CParameterPages.h"
#include "portable/Patch/maps/CPerformanceMapABC.h"

class CMPerformanceKnobMapDump;
class CModuleReplacer;
class CPanel;
class CSynth;
class CUndoRedoPair;

// The performance's global knob map: which of the 120 global knobs (0..119,
// 120 none) turns which parameter or drives which LED of a module in one of
// the four slots (0..3), with the focused global parameter page. The record
// has map type 1 and is empty when made; the map is dirty until the
// instrument's dump arrives, and the page focus starts at A1.
//
// The map changes only through the global knob molecules applied by the
// performance, the dumps and the record's own operations. The Get…Molecules
// builders never change it: they fill a pair with CMGlobalKnobAssign,
// CMGlobalKnobDeassign and CMGlobalParameterPageFocus steps (forward at the
// back of the redo bubble, inverse at the front of the undo bubble), freeing
// knob and target ahead of every assign, since an assign takes effect only
// when both are free; when one fails it clears the whole pair and passes the
// exception on. A displaced assignment is restored whole on undo. Slots are
// 0..3 and pages 0..14: a target or slot of none, or a page beyond 14, adds no
// molecule and is never used.
//
// Main thread only.
class CPerfKnobMap : public CPerformanceMapABC,
                     public NSFile_V11::CKnobMapData_11,
                     public CParameterPages
{
public:
    using TKnob = NSFile_V11::TKnob;
    using TSlot = NSFile_V11::CBarbTargetSpec::TSlot;

    CPerfKnobMap();

    // The record's map and map type; the dirty flag and the page focus stay.
    CPerfKnobMap& operator=(const NSFile_V11::CKnobMapData_11& record);

    // True when any of the knobs 8 × page to 8 × page + 7 is in use; false for
    // a page beyond 14.
    bool IsPageUsed(NSVostrane::u8 page) const;
    // Removes every assignment whose target lies in the slot; a slot of none
    // removes nothing. The dirty flag stays.
    void ClearSlot(TSlot slot);

    // The dump's map and map type replace the record's; the map is clean. The
    // page focus stays.
    void ReceiveDumpMolecule(const CMPerformanceKnobMapDump& dump);
    // While the map is dirty, hands the synth a bubble holding one
    // CMPerfKnobMapRequest as a cleaner request and returns true; otherwise,
    // or without a synth, sends nothing and returns false. The flag stays set
    // until the dump arrives. Failures of the synth are passed on.
    bool SendRequestBubble(CSynth* synth) const;

    // Gives the target the knob: frees the target's old knob and the knob's
    // old target, assigns, and shows the knob's page after the edit and after
    // its undo. A knob of 120 only frees the target.
    void GetAssignKnobToTargetMolecules(CUndoRedoPair& pair,
                                        const NSFile_V11::CBarbTargetSpec& target,
                                        TKnob knob) const;
    // The same for the parameter in the slot as a target (assign type
    // parameter).
    void GetAssignKnobToParamMolecules(CUndoRedoPair& pair, TSlot slot,
                                       const NSFile_V7::CParamSpec& spec, TKnob knob) const;

    // Lays the parameters of the module in the slot on consecutive knobs from
    // 8 × page, in the type's edit order, skipping each parameter that another
    // one names as its companion; the knobs taken and the parameters' old
    // knobs are freed first, and the page is shown. Eight parameters at most
    // unless `spread`, which lets the rest follow on the next pages up to knob
    // 119 and no further. A type the catalogue (CModuleFactory::gFactory) does
    // not describe adds nothing.
    void GetAssignModuleToPageMolecules(CUndoRedoPair& pair, TSlot slot, NSVostrane::u8 type,
                                        NSFile_V7::EContext context, NSVostrane::u8 moduleId,
                                        NSVostrane::u8 page, bool spread) const;
    // The same for the panel's module: its builder's type, its context and
    // its id.
    void GetAssignModuleToPageMolecules(CUndoRedoPair& pair, TSlot slot, const CPanel* panel,
                                        NSVostrane::u8 page, bool spread) const;

    // Frees, in record order, every knob whose target lies on the module in
    // the slot; undo gives each its whole target back.
    void GetDeleteModuleMolecules(CUndoRedoPair& pair, TSlot slot, NSFile_V7::EContext context,
                                  NSVostrane::u8 moduleId) const;
    // Gives, in record order, the knob of every parameter target on the old
    // module in the slot whose parameter the replacer maps to the new
    // module's mapped parameter in the slot; undo frees the knob. A parameter
    // without a counterpart and an LED target are not carried over. The old
    // module's own knobs are the delete side's.
    void GetReplaceModuleMolecules(CUndoRedoPair& pair, TSlot slot, NSFile_V7::EContext context,
                                   NSVostrane::u8 oldId, NSVostrane::u8 newId,
                                   const CModuleReplacer& replacer) const;
};

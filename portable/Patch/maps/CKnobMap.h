#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "messages/NSFile_V11/CBarbTargetSpec.h"
#include "messages/NSFile_V7/CParamSpec.h"
#include "messages/NSFile_V7/EContext.h"
#include "portable/File/NSFile_V11/CKnobMapData_11.h"
#include "portable/Patch/maps/CParameterPages.h"
#include "portable/Patch/maps/CPatchMapABC.h"

class CMKnobMapDump;
class CModuleReplacer;
class CPanel;
class CPatch;
class CUndoRedoPair;

// The patch's knob map: which of the 120 knobs (0..119, 120 none) turns which
// parameter or drives which LED of a module, in no slot, with the focused knob
// page. The record has map type 0 and is empty when made; the map is dirty
// until the instrument's dump arrives, and the page focus starts at row 0,
// column 0.
//
// The map changes only through the knob molecules applied by the patch, the
// dumps and the record's own operations. The Get…Molecules builders never
// change it: they fill a pair with CMKnobAssign, CMKnobDeassign and
// CMParameterPageFocus steps (forward at the back of the redo bubble, inverse
// at the front of the undo bubble); when one fails it clears the whole pair
// and passes the exception on. A displaced assignment is restored whole on
// undo, its assign type and number included. Pages are 0..14: a page beyond
// adds no molecule and is never used.
//
// Main thread only.
class CKnobMap : public CPatchMapABC, public NSFile_V11::CKnobMapData_11, public CParameterPages
{
public:
    using TKnob = NSFile_V11::TKnob;

    CKnobMap();

    // The record's map and map type; the dirty flag and the page focus stay.
    CKnobMap& operator=(const NSFile_V11::CKnobMapData_11& record);

    // True when any of the knobs 8 × page to 8 × page + 7 is in use; false for
    // a page beyond 14.
    bool IsPageUsed(NSVostrane::u8 page) const;

    // Gives the target the knob: frees the target's old knob and the knob's
    // old target, assigns, and shows the knob's page after the edit and after
    // its undo. A knob of 120 only frees the target.
    void GetAssignKnobToTargetMolecules(CUndoRedoPair& pair,
                                        const NSFile_V11::CBarbTargetSpec& target,
                                        TKnob knob) const;
    // The same for the parameter as a target (assign type parameter).
    void GetAssignKnobToParamMolecules(CUndoRedoPair& pair, const NSFile_V7::CParamSpec& spec,
                                       TKnob knob) const;
    // The same for an LED of the module as a target (assign type LED).
    void GetAssignKnobToLedMolecules(CUndoRedoPair& pair, NSFile_V7::EContext context,
                                     NSVostrane::u8 moduleId, NSVostrane::u8 led, TKnob knob) const;

    // Lays the module's parameters on consecutive knobs from 8 × page, in the
    // type's edit order, skipping each parameter that another one names as
    // its companion; the knobs taken and the parameters' old knobs are freed
    // first, and the page is shown. Eight parameters at most unless `spill`,
    // which lets the rest follow on the next pages up to knob 119 and no
    // further. A type the catalogue (CModuleFactory::gFactory) does not
    // describe adds nothing.
    void GetAssignModuleToPageMolecules(CUndoRedoPair& pair, NSVostrane::u8 type,
                                        NSFile_V7::EContext context, NSVostrane::u8 moduleId,
                                        NSVostrane::u8 page, bool spill) const;
    // The same for the panel's module: its builder's type, its context and
    // its id.
    void GetAssignModuleToPageMolecules(CUndoRedoPair& pair, const CPanel* panel,
                                        NSVostrane::u8 page, bool spill) const;

    // Frees, in target order, every knob whose target lies on the module;
    // undo gives each its whole target back.
    void GetDeleteModuleMolecules(CUndoRedoPair& pair, NSFile_V7::EContext context,
                                  NSVostrane::u8 moduleId) const;
    // Gives, in target order, the knob of every parameter target on the old
    // module whose parameter the replacer maps to the new module's mapped
    // parameter; undo frees the knob. A parameter without a counterpart and
    // an LED target are not carried over. The old module's own knobs are the
    // delete side's.
    void GetReplaceModuleMolecules(CUndoRedoPair& pair, NSFile_V7::EContext context,
                                   NSVostrane::u8 oldId, NSVostrane::u8 newId,
                                   const CModuleReplacer& replacer) const;

    // The dump's map and map type replace the record's; the map is clean.
    void ReceiveDumpMolecule(const CMKnobMapDump& dump);

    // The operations that read the patch (defined apart from the map's own,
    // so that the map is usable where no patch is linked).
    // Keeps each knob on its first target in target order, then removes every
    // target the patch lacks: a parameter target whose parameter is not valid
    // (CPatch::IsParamValid), an LED target whose module is missing from its
    // area or whose number is not below the module type's LED count. When
    // anything was removed, throws XPMapError kKnobMap after the repair, which
    // stays.
    void ValidateAndRepairMap(const CPatch& patch);
    // While the map is dirty: one CMKnobMapRequest through the patch's
    // cleaner output, and true. False, sending nothing, when clean.
    bool SendRequestBubble(const CPatch& patch) const;
};

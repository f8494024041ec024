/*
 * Carries out the edits of a patch's knob map by handing them to TplKnobMapEdits, set up here with
 * the three molecule types a patch uses. Parameter and LED requests first become a
 * CBarbTargetSpec, and a panel becomes a type, context and id, before they reach the general
 * builder. Module edits pass kNoSlot along. Whole maps come in through assignment and
 * ReceiveDumpMolecule, and only the latter marks the map clean.
 */
#include "portable/Patch/maps/CKnobMap.h"

#include "messages/patch/CMKnobAssign.h"
#include "messages/patch/CMKnobDeassign.h"
#include "messages/patch/CMKnobMapDump.h"
#include "messages/patch/CMParameterPageFocus.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModuleReplacer.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/maps/TplKnobMapEdits.h"

namespace
{
using TEdits = TplKnobMapEdits<CMKnobAssign, CMKnobDeassign, CMParameterPageFocus>;

// A patch's own targets name no slot.
constexpr NSFile_V11::CBarbTargetSpec::TSlot kNoSlot{NSFile_V11::CBarbTargetSpec::TSlot::kNone};
} // namespace

CKnobMap::CKnobMap() : CKnobMapData_11(kPatchKnobMap) {}

CKnobMap& CKnobMap::operator=(const NSFile_V11::CKnobMapData_11& record)
{
    CKnobMapData_11::operator=(record);
    return *this;
}

bool CKnobMap::IsPageUsed(NSVostrane::u8 page) const
{
    // Page 3, for example, asks about knobs 24 to 31.
    return TEdits(*this).IsPageUsed(page);
}

void CKnobMap::GetAssignKnobToTargetMolecules(CUndoRedoPair& pair,
                                              const NSFile_V11::CBarbTargetSpec& target,
                                              TKnob knob) const
{
    TEdits(*this).AssignKnobToTarget(pair, target, knob);
}

void CKnobMap::GetAssignKnobToParamMolecules(CUndoRedoPair& pair, const NSFile_V7::CParamSpec& spec,
                                             TKnob knob) const
{
    GetAssignKnobToTargetMolecules(pair, NSFile_V11::CBarbTargetSpec(spec), knob);
}

void CKnobMap::GetAssignKnobToLedMolecules(CUndoRedoPair& pair, NSFile_V7::EContext context,
                                           NSVostrane::u8 moduleId, NSVostrane::u8 led,
                                           TKnob knob) const
{
    // The LED number takes the place of the parameter number, so kAssignLED is what tells LED 2
    // from parameter 2 of the same module.
    GetAssignKnobToTargetMolecules(
        pair, NSFile_V11::CBarbTargetSpec(context, moduleId, led, NSFile_V11::kAssignLED), knob);
}

void CKnobMap::GetAssignModuleToPageMolecules(CUndoRedoPair& pair, NSVostrane::u8 type,
                                              NSFile_V7::EContext context, NSVostrane::u8 moduleId,
                                              NSVostrane::u8 page, bool spill) const
{
    TEdits(*this).AssignModuleToPage(pair, kNoSlot, type, context, moduleId, page, spill);
}

void CKnobMap::GetAssignModuleToPageMolecules(CUndoRedoPair& pair, const CPanel* panel,
                                              NSVostrane::u8 page, bool spill) const
{
    // The panel is dereferenced at once, so it must not be null.
    GetAssignModuleToPageMolecules(pair, panel->GetBuilder().GetType(), panel->GetContext(),
                                   panel->GetID(), page, spill);
}

void CKnobMap::GetDeleteModuleMolecules(CUndoRedoPair& pair, NSFile_V7::EContext context,
                                        NSVostrane::u8 moduleId) const
{
    TEdits(*this).DeleteModule(pair, kNoSlot, context, moduleId);
}

void CKnobMap::GetReplaceModuleMolecules(CUndoRedoPair& pair, NSFile_V7::EContext context,
                                         NSVostrane::u8 oldId, NSVostrane::u8 newId,
                                         const CModuleReplacer& replacer) const
{
    // The template passes a reference while MapSrcParam fills a pointer, and the lambda joins the
    // two; false means that the old parameter has no counterpart. It captures the replacer by
    // reference, so it must not be kept beyond this call.
    TEdits(*this).ReplaceModule(pair, kNoSlot, context, oldId, newId,
                                [&replacer](NSVostrane::u8 old, NSVostrane::u8& mapped)
                                { return replacer.MapSrcParam(old, &mapped); });
}

void CKnobMap::ReceiveDumpMolecule(const CMKnobMapDump& dump)
{
    CKnobMapData_11::operator=(dump);
    // Must follow the copy: if that threw, the map would still count as dirty and could be
    // requested again.
    SetDirty(false);
}

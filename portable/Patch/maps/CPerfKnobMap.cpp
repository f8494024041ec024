/*
 * Wraps the shared knob map edits for the global knobs, where each target must lie in a real slot.
 * The builders test the slot and then run a short-lived TEdits over this map, which reads the
 * record and writes steps into the caller's pair; the record itself stays as it was. Control comes
 * back through the dump, which replaces the record and clears the dirty flag that
 * SendRequestBubble tests.
 */
#include "portable/Patch/maps/CPerfKnobMap.h"

#include "messages/CBubble.h"
#include "messages/performance/CMGlobalKnobAssign.h"
#include "messages/performance/CMGlobalKnobDeassign.h"
#include "messages/performance/CMGlobalParameterPageFocus.h"
#include "messages/performance/CMPerfKnobMapRequest.h"
#include "messages/performance/CMPerformanceKnobMapDump.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModuleReplacer.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/maps/TplKnobMapEdits.h"
#include "portable/Port/CSynth.h"

#include <memory>

namespace
{
using TEdits =
    TplKnobMapEdits<CMGlobalKnobAssign, CMGlobalKnobDeassign, CMGlobalParameterPageFocus>;

// TEdits takes a slot of none to mean a patch's own map and would build steps for it, so the
// builders here have to stop such a slot before calling it.
bool IsSlot(NSFile_V11::CBarbTargetSpec::TSlot slot)
{
    return slot.fValue != NSFile_V11::CBarbTargetSpec::TSlot::kNone;
}
} // namespace

CPerfKnobMap::CPerfKnobMap() : CKnobMapData_11(kGlobalKnobMap) {}

CPerfKnobMap& CPerfKnobMap::operator=(const NSFile_V11::CKnobMapData_11& record)
{
    CKnobMapData_11::operator=(record);
    return *this;
}

bool CPerfKnobMap::IsPageUsed(NSVostrane::u8 page) const
{
    // The last page, 14, covers knobs 112 to 119.
    return TEdits(*this).IsPageUsed(page);
}

void CPerfKnobMap::ClearSlot(TSlot slot)
{
    if (!IsSlot(slot))
        return;
    for (CMapIterator it(*this); !it.IsAtEnd();)
    {
        // The loop counts on Remove to move the iterator to the next entry; stepping it as well
        // would skip one. That is why the loop header has no increment.
        if ((*it).fSlot == slot)
            it.Remove();
        else
            ++it;
    }
}

void CPerfKnobMap::ReceiveDumpMolecule(const CMPerformanceKnobMapDump& dump)
{
    // Naming the base operator replaces the record part alone, so the focused page held in
    // CParameterPages is left as it is.
    CKnobMapData_11::operator=(dump);
    SetDirty(false);
}

bool CPerfKnobMap::SendRequestBubble(CSynth* synth) const
{
    // The dirty flag is not cleared on sending, so a request that gets no answer can be made
    // again.
    if (!IsDirty() || synth == nullptr)
        return false;
    CBubble bubble;
    bubble.fMolecules.push_back(std::make_unique<CMPerfKnobMapRequest>());
    synth->SendPerformanceCleanerBubble(bubble);
    return true;
}

void CPerfKnobMap::GetAssignKnobToTargetMolecules(CUndoRedoPair& pair,
                                                  const NSFile_V11::CBarbTargetSpec& target,
                                                  TKnob knob) const
{
    // Only the slot is tested here. A knob of none must still reach TEdits, because that is how a
    // target is freed without getting a new knob.
    if (IsSlot(target.fSlot))
        TEdits(*this).AssignKnobToTarget(pair, target, knob);
}

void CPerfKnobMap::GetAssignKnobToParamMolecules(CUndoRedoPair& pair, TSlot slot,
                                                 const NSFile_V7::CParamSpec& spec,
                                                 TKnob knob) const
{
    GetAssignKnobToTargetMolecules(pair, NSFile_V11::CBarbTargetSpec(slot, spec), knob);
}

void CPerfKnobMap::GetAssignModuleToPageMolecules(CUndoRedoPair& pair, TSlot slot,
                                                  NSVostrane::u8 type, NSFile_V7::EContext context,
                                                  NSVostrane::u8 moduleId, NSVostrane::u8 page,
                                                  bool spread) const
{
    if (IsSlot(slot))
        TEdits(*this).AssignModuleToPage(pair, slot, type, context, moduleId, page, spread);
}

void CPerfKnobMap::GetAssignModuleToPageMolecules(CUndoRedoPair& pair, TSlot slot,
                                                  const CPanel* panel, NSVostrane::u8 page,
                                                  bool spread) const
{
    // The panel is read at once, so it must not be null. The slot test is left to the overload
    // called here.
    GetAssignModuleToPageMolecules(pair, slot, panel->GetBuilder().GetType(), panel->GetContext(),
                                   panel->GetID(), page, spread);
}

void CPerfKnobMap::GetDeleteModuleMolecules(CUndoRedoPair& pair, TSlot slot,
                                            NSFile_V7::EContext context,
                                            NSVostrane::u8 moduleId) const
{
    if (IsSlot(slot))
        TEdits(*this).DeleteModule(pair, slot, context, moduleId);
}

void CPerfKnobMap::GetReplaceModuleMolecules(CUndoRedoPair& pair, TSlot slot,
                                             NSFile_V7::EContext context, NSVostrane::u8 oldId,
                                             NSVostrane::u8 newId,
                                             const CModuleReplacer& replacer) const
{
    // The lambda turns the template's reference parameter into the pointer MapSrcParam takes.
    // Capturing the replacer by reference is enough, since ReplaceModule calls the lambda only
    // before it returns.
    if (IsSlot(slot))
        TEdits(*this).ReplaceModule(pair, slot, context, oldId, newId,
                                    [&replacer](NSVostrane::u8 old, NSVostrane::u8& mapped)
                                    { return replacer.MapSrcParam(old, &mapped); });
}

/*
 * Collects the undo and redo molecules that the knob, ctrl and morph maps need when a module is
 * deleted or replaced. Each method adds to the caller's pair and changes nothing in the patch, so
 * the edit takes effect only once that pair is committed. A replacement uses both families: the
 * delete methods run first with the old id, then the content supplies the new id, and the replace
 * methods run last.
 */
#include "portable/Modules/CModuleReplacer.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/maps/CCtrlMap.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "portable/Patch/performance/CPerformance.h"

void CPatch::GetKnobMapDeleteModuleMolecules(NSFile_V7::EContext context, NSVostrane::u8 moduleId,
                                             CUndoRedoPair* pair) const
{
    fKnobMap->GetDeleteModuleMolecules(*pair, context, moduleId);
    // The patch may have no performance. Its knob map is given fSlot too, because context and
    // module id identify a module only within one patch.
    if (fPerformance != nullptr)
        fPerformance->GetKnobMap().GetDeleteModuleMolecules(*pair, fSlot, context, moduleId);
}

void CPatch::GetCtrlMapDeleteModuleMolecules(NSFile_V7::EContext context, NSVostrane::u8 moduleId,
                                             CUndoRedoPair* pair) const
{
    fCtrlMap->GetDeleteModuleMolecules(*pair, context, moduleId);
}

void CPatch::GetMorphMapDeleteModuleMolecules(NSFile_V7::EContext context, NSVostrane::u8 moduleId,
                                              CUndoRedoPair* pair) const
{
    fMorphMap->GetDeleteModuleMolecules(*pair, context, moduleId);
}

// Needs newId, which InternalReplaceModule gets from the content's own replace step, so this
// cannot be called before it. All the maps must receive the same replacer.
void CPatch::GetKnobMapReplaceModuleMolecules(NSFile_V7::EContext context, NSVostrane::u8 oldId,
                                              NSVostrane::u8 newId, CModuleReplacer const& replacer,
                                              CUndoRedoPair* pair) const
{
    fKnobMap->GetReplaceModuleMolecules(*pair, context, oldId, newId, replacer);
    if (fPerformance != nullptr)
        fPerformance->GetKnobMap().GetReplaceModuleMolecules(*pair, fSlot, context, oldId, newId,
                                                             replacer);
}

void CPatch::GetCtrlMapReplaceModuleMolecules(NSFile_V7::EContext context, NSVostrane::u8 oldId,
                                              NSVostrane::u8 newId, CModuleReplacer const& replacer,
                                              CUndoRedoPair* pair) const
{
    fCtrlMap->GetReplaceModuleMolecules(*pair, context, oldId, newId, replacer);
}

void CPatch::GetMorphMapReplaceModuleMolecules(NSFile_V7::EContext context, NSVostrane::u8 oldId,
                                               NSVostrane::u8 newId,
                                               CModuleReplacer const& replacer,
                                               CUndoRedoPair* pair) const
{
    fMorphMap->GetReplaceModuleMolecules(*pair, context, oldId, newId, replacer);
}

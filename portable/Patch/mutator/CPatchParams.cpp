/*
 * Keeps the values, morphs and redraw flags of a box's individuals in step, slot by slot. The
 * patch settings' table alone answers whether a slot is held, so operations that add or drop a
 * slot treat the three tables and the morph map together. Copying goes through erasing, which
 * clears the target's leftovers and also marks it for redrawing.
 */
#include "portable/Patch/mutator/CPatchParams.h"

#include "portable/Patch/mutator/MutaCopy.h"

#include <utility>
#include <vector>

CModuleParamData<double>& CPatchParams::GetContext(NSFile_V7::EContext context)
{
    // as_const picks the const overload; without it this call would recurse into itself. Casting
    // the const away is valid because the object is not const here.
    return const_cast<CModuleParamData<double>&>(std::as_const(*this).GetContext(context));
}

CModuleParamData<double> const& CPatchParams::GetContext(NSFile_V7::EContext context) const
{
    switch (context)
    {
    case NSFile_V7::kPatchSettings:
        return fPatchSettings;
    case NSFile_V7::kVoiceArea:
        return fVoice;
    case NSFile_V7::kFXArea:
        break;
    }
    return fFx;
}

bool CPatchParams::DoesParamSettingExist(std::uint8_t slot) const
{
    return fPatchSettings.DoesParamSettingExist(slot);
}

void CPatchParams::SetVariationDirty(std::uint8_t slot, bool dirty)
{
    if (slot < kMaxSlots)
        fDirty[slot] = dirty;
}

bool CPatchParams::IsVariationDirty(std::uint8_t slot) const
{
    return slot < kMaxSlots && fDirty[slot];
}

void CPatchParams::EraseParamSetting(std::uint8_t slot)
{
    for (CModuleParamData<double>* table : {&fPatchSettings, &fVoice, &fFx})
        table->RemoveParamSetting(slot);
    if (fMorphs.DoesParamSettingExist(slot))
        fMorphs.RemoveParamSetting(slot);
    SetVariationDirty(slot, true);
}

void CPatchParams::CopyParamSetting(std::uint8_t from, std::uint8_t to)
{
    // The from == to test protects the data: erasing the target first would destroy the source.
    if (from == to || !DoesParamSettingExist(from))
        return;
    EraseParamSetting(to);
    for (CModuleParamData<double>* table : {&fPatchSettings, &fVoice, &fFx})
        CopyContext(*table, from, *table, to);
    CopyMorphs(fMorphs, from, fMorphs, to);
}

void CPatchParams::RemoveModule(NSFile_V7::EContext context, std::uint8_t module)
{
    GetContext(context).RemoveModule(module);
    for (NSFile_V11::CMorphMapData_11::CParamSettingIdIterator slot(fMorphs); !slot.IsAtEnd();
         ++slot)
    {
        // The matches are gathered first and removed after the walk, so the map does not change
        // under its own iterator.
        std::vector<std::pair<NSFile_V7::CParamSpec, TMorphGroup>> gone;
        for (NSFile_V11::CMorphMapData_11::CMorphSpecIterator morph(fMorphs, *slot);
             !morph.IsAtEnd(); ++morph)
            if (morph.GetContext() == context && morph.GetModuleID() == module)
                gone.emplace_back(NSFile_V7::CParamSpec(context, module, morph.GetParamNo()),
                                  morph.GetMorphGroup());
        for (auto const& [spec, group] : gone)
            fMorphs.RemoveMorph(*slot, spec, group);
    }
}

void CPatchParams::SetMorphDelta(NSFile_V7::EContext context, std::uint8_t module,
                                 std::uint8_t slot, std::uint8_t param, TMorphGroup group,
                                 std::int8_t delta)
{
    const NSFile_V7::CParamSpec spec(context, module, param);
    if (fMorphs.IsParamMorphed(slot, spec, group))
    {
        if (delta != 0)
            fMorphs.ChangeMorph(slot, spec, group, delta);
        else
            fMorphs.RemoveMorph(slot, spec, group);
    }
    else if (delta != 0)
        fMorphs.AddMorph(slot, spec, group, delta);
}

void CPatchParams::ReceiveDumpMolecule(NSFile_V11::CMorphMapData_11 const& dump)
{
    // The box's own tables decide: a dump slot without values here is skipped, so no morphs arrive
    // for an individual that is not held.
    for (NSFile_V11::CMorphMapData_11::CParamSettingIdIterator slot(dump); !slot.IsAtEnd(); ++slot)
        if (DoesParamSettingExist(*slot))
            CopyMorphs(dump, *slot, fMorphs, *slot);
}

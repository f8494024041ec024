/*
 * Copies a selection of variations from a morph map into the dump's record, then passes a finished
 * dump to the patch.
 */
#include "messages/patch/CMMorphMapDump.h"

#include "portable/Patch/document/CPatch.h"

#include "portable/Patch/content/CPatchParamSetting.h"

CMMorphMapDump::CMMorphMapDump(CPatchParamSetting const& settings,
                               NSFile_V11::CMorphMapData_11 const& map)
{
    for (CPatchParamSetting::CParamSettingIdIterator it(settings); !it.IsAtEnd(); ++it)
    {
        const std::uint8_t variation = *it;
        // A variation the map lacks gets no entry, and one already copied is skipped, so a
        // repeated id does not add its morphs twice.
        if (!map.DoesParamSettingExist(variation) || DoesParamSettingExist(variation))
            continue;
        // The variation is added even when it has no morphs.
        AddParamSetting(variation);
        for (NSFile_V11::CMorphMapData_11::CMorphSpecIterator morph(map, variation);
             !morph.IsAtEnd(); ++morph)
            AddMorph(
                variation,
                NSFile_V7::CParamSpec{morph.GetContext(), morph.GetModuleID(), morph.GetParamNo()},
                morph.GetMorphGroup(), morph.GetMorphDelta());
    }
}

void CMMorphMapDump::UseOnPatch(CPatch& patch) const
{
    patch.HandleMorphMapDump(*this);
}

/*
 * Filters and adjusts morphs one by one, with the variation read before them held as the setting
 * for scaling.
 */
#include "portable/File/Format_11/CpyMorphMapData.h"

#include "portable/File/Format_11/CStreamFilter.h"
#include "portable/Utility/XMStreamOverflow.h"

namespace Format_11
{
void CStreamParser::CpyMorphMapData::RdVariation(std::uint8_t settingId)
{
    fSetting = settingId;
    fWriter.WrVariation(settingId);
}

void CStreamParser::CpyMorphMapData::RdMorph(const SMorph& morph)
{
    const std::uint8_t type =
        fFilter->GetModuleType(fFilter->GetSlot(), morph.fContext, morph.fModuleId);
    std::uint8_t newParam = morph.fParamNumber;
    if (fFilter->IsModuleDeleted(type) || fFilter->IsMorphDeleted(type, morph.fParamNumber) ||
        fFilter->GetParamStatus(type, morph.fParamNumber, newParam) ==
            CStreamFilter::EParamStatus::kRemoved)
    {
        return;
    }
    SMorph copy = morph;
    int amount = morph.fAmount;
    // Scaling is asked for with the old parameter number; the new one is stored only afterwards.
    if (fFilter->IsMorphScaled(morph.fContext, morph.fModuleId, fSetting, morph.fParamNumber,
                               morph.fAmount, amount))
    {
        // The scaled amount is held as an int and checked before narrowing: 130 would otherwise
        // wrap to -126 in the signed byte.
        if (amount < -128 || amount > 127)
        {
            throw XMStreamOverflow();
        }
        copy.fAmount = static_cast<std::int8_t>(amount);
    }
    copy.fParamNumber = newParam;
    std::uint8_t group = morph.fMorphGroup;
    // A morph without a group bypasses the swap and keeps its marker.
    if (morph.fMorphGroup < kNoGroup && fFilter->IsMorphGroupSwap(morph.fMorphGroup, group))
    {
        copy.fMorphGroup = group;
    }
    fWriter.WrMorph(copy);
}
} // namespace Format_11

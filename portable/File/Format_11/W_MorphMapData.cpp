/*
 * Writes morph assignments grouped by setting. Each setting has a morph count of its own, so the
 * writer keeps a position and a tally per setting and stores them all in WrEnd. WrMorph adds to
 * the setting opened last.
 */
#include "portable/File/Format_11/W_MorphMapData.h"

#include "portable/Utility/XMStreamOverflow.h"

namespace Format_11
{
void W_MorphMapData::WrBegin()
{
    fSettings = 0;
    fMorphs.fill(0);
    Prolog(R_MorphMapData::kTag);
    fSettingCountPos = Out().GetPos();
    Put(0, 8);
    Put(kGroups, 4);
    for (unsigned g = 0; g < kGroups; ++g)
    {
        Put(0, 2);
    }
}

void W_MorphMapData::WrVariation(std::uint8_t settingId)
{
    Count(fSettings, kMaxSettings);
    Put(settingId, 8);
    for (unsigned g = 0; g < kGroups; ++g)
    {
        Put(0, 7);
    }
    // Count has already raised fSettings, so the first setting gets index 0.
    fMorphCountPos[fSettings - 1] = Out().GetPos();
    Put(0, 8);
}

void W_MorphMapData::WrMorph(const R_MorphMapData::SMorph& morph)
{
    // With no setting open, fSettings - 1 would wrap and index outside the array.
    if (fSettings == 0)
    {
        throw XMStreamOverflow();
    }
    Count(fMorphs[fSettings - 1], 255);
    Put(static_cast<std::uint32_t>(morph.fContext), 2);
    Put(morph.fModuleId, 8);
    Put(morph.fParamNumber, 7);
    Put(morph.fMorphGroup, 4);
    PutSigned(morph.fAmount, 8);
}

void W_MorphMapData::WrEnd()
{
    Out().WrAtPos_U(fSettingCountPos, fSettings, 8);
    // Positions past fSettings may be left from an earlier section.
    for (std::uint32_t s = 0; s < fSettings; ++s)
    {
        Out().WrAtPos_U(fMorphCountPos[s], fMorphs[s], 8);
    }
    Epilog();
}
} // namespace Format_11

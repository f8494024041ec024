/*
 * Decodes the morph map as nested lists: RdVariation announces a setting, and the RdMorph calls
 * that follow belong to it until the next RdVariation.
 */
#include "portable/File/Format_11/R_MorphMapData.h"

#include <algorithm>

namespace Format_11
{
namespace
{
constexpr std::uint64_t kMorphBits = 2 + 8 + 7 + 4 + 8;
}

R_Base::EBody R_MorphMapData::ReadBody(CBitStreamI& stream)
{
    const unsigned settings = stream.Rd_U8();
    const unsigned groups = stream.Rd_U(4);
    for (unsigned g = 0; g < groups; ++g)
    {
        stream.Rd_U(2);
    }
    // The least a setting can take is its id, the group values and a morph count of 0: with 8
    // groups 8 + 56 + 8 = 72 bits.
    if (!Fits(stream, settings, 8 + 7 * std::uint64_t(groups) + 8))
    {
        return EBody::kRefused;
    }
    for (unsigned s = 0; s < settings; ++s)
    {
        RdVariation(stream.Rd_U8());
        for (unsigned g = 0; g < groups; ++g)
        {
            stream.Rd_U(7);
        }
        const unsigned count = stream.Rd_U8();
        // The check above allowed for settings without morphs, so each list is checked again at 29
        // bits a morph.
        if (!Fits(stream, count, kMorphBits))
        {
            return EBody::kRefused;
        }
        for (unsigned m = 0; m < count; ++m)
        {
            SMorph morph;
            morph.fContext = static_cast<NSFile_V7::EContext>(stream.Rd_U(2));
            morph.fModuleId = stream.Rd_U8();
            morph.fParamNumber = static_cast<std::uint8_t>(stream.Rd_U(7));
            morph.fMorphGroup = static_cast<std::uint8_t>(std::min(stream.Rd_U(4), 8u));
            morph.fAmount = stream.Rd_S8();
            RdMorph(morph);
        }
    }
    return EBody::kRead;
}
} // namespace Format_11

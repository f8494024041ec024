/*
 * Remakes one slot of a value table or a morph map from another slot, which may belong to the same
 * object. Both functions first settle on a source to read from, a snapshot when source and
 * destination are one object. They then remove the destination slot, add it back and fill it from
 * that source.
 */
#include "portable/Patch/mutator/MutaCopy.h"

#include <algorithm>

void CopyContext(CModuleParamData<double> const& src, std::uint8_t srcSlot,
                 CModuleParamData<double>& dst, std::uint8_t dstSlot)
{
    // Tested before dst is touched, so a missing source slot leaves dstSlot as it was.
    if (!src.DoesParamSettingExist(srcSlot))
        return;
    // A copy onto itself reads what it writes: taken first.
    const CModuleParamData<double> source = &src == &dst ? src : CModuleParamData<double>();
    CModuleParamData<double> const& from = &src == &dst ? source : src;
    dst.RemoveParamSetting(dstSlot);
    dst.AddParamSetting(dstSlot);
    for (CModuleParamData<double>::CModuleIdIterator m(from); !m.IsAtEnd(); ++m)
    {
        if (!dst.DoesModuleExist(*m))
            dst.AddModule(*m, m.GetParamCount());
        // A module dst already had may hold fewer parameters than the source's; the smaller count
        // keeps both the read and the write in range.
        const std::uint8_t count = std::min(m.GetParamCount(), dst.GetNumberOfParameters(*m));
        for (std::uint8_t p = 0; p < count; ++p)
            dst.SetParamValue(*m, dstSlot, p, from.GetParamValue(*m, srcSlot, p));
    }
}

void CopyMorphs(NSFile_V11::CMorphMapData_11 const& src, std::uint8_t srcSlot,
                NSFile_V11::CMorphMapData_11& dst, std::uint8_t dstSlot)
{
    const NSFile_V11::CMorphMapData_11 source = &src == &dst ? src : NSFile_V11::CMorphMapData_11();
    NSFile_V11::CMorphMapData_11 const& from = &src == &dst ? source : src;
    if (dst.DoesParamSettingExist(dstSlot))
        dst.RemoveParamSetting(dstSlot);
    dst.AddParamSetting(dstSlot);
    for (NSFile_V11::CMorphMapData_11::CMorphSpecIterator morph(from, srcSlot); !morph.IsAtEnd();
         ++morph)
    {
        const NSFile_V7::CParamSpec spec(morph.GetContext(), morph.GetModuleID(),
                                         morph.GetParamNo());
        dst.AddMorph(dstSlot, spec, morph.GetMorphGroup(), morph.GetMorphDelta());
        // Counted after adding, because a second morph of a parameter already counted does not
        // raise the number. With 25 parameters present, a 26th is taken out again and the copy
        // ends.
        if (dst.GetNumberOfMorphedParams(dstSlot) > kMaxMorphedParams)
        {
            dst.RemoveMorph(dstSlot, spec, morph.GetMorphGroup());
            return;
        }
    }
}

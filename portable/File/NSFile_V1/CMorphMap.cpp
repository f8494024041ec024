/*
 * Keeps the list of morph assignments that goes on the stream, while the modules hold the same
 * facts per parameter. SetFromModuleMap gathers the list from the modules, and
 * CModuleMap::SyncWithMorphMap carries it the other way. Changes on one side do not reach the
 * other until one of these is called, so gather before writing if the modules were edited.
 */
#include "portable/File/NSFile_V1/CMorphMap.h"

#include "portable/File/NSFile_V1/CModuleMap.h"
#include "portable/File/NSFile_V1/Limits.h"
#include "portable/File/NSFile_V1/TpConstIterator.h"

#include <algorithm>

namespace NSFile_V1
{
namespace
{
const CMorphSpec kNoMorph{};
} // namespace

void CMorphMap::SetModule(std::size_t place, int module)
{
    if (place < kNumberOfMorphs)
    {
        fMorphs[place].fModule = LimitByte(module, 0, 45);
    }
}

void CMorphMap::SetParam(std::size_t place, int param)
{
    if (place < kNumberOfMorphs)
    {
        fMorphs[place].fParam = LimitByte(param, 0, 18);
    }
}

void CMorphMap::SetGroup(std::size_t place, int group)
{
    if (place < kNumberOfMorphs)
    {
        fMorphs[place].fMorphGroup = LimitByte(group, 0, 4);
    }
}

void CMorphMap::SetDelta(std::size_t place, int amount)
{
    if (place < kNumberOfMorphs)
    {
        // Clamped before narrowing, so 200 becomes 127 and does not wrap to a negative amount.
        fMorphs[place].fAmount = static_cast<signed char>(std::clamp(amount, -128, 127));
    }
}

void CMorphMap::SetMorphSpec(std::size_t place, const CMorphSpec& spec)
{
    // No check of the place is needed here, as each setter ignores one beyond the array.
    SetModule(place, spec.fModule);
    SetParam(place, spec.fParam);
    SetGroup(place, spec.fMorphGroup);
    SetDelta(place, spec.fAmount);
}

const CMorphSpec& CMorphMap::GetMorphSpec(std::size_t place) const
{
    return place < kNumberOfMorphs ? fMorphs[place] : kNoMorph;
}

void CMorphMap::SetFromModuleMap(const CModuleMap& modules)
{
    std::size_t filled = 0;
    // Both loops test the fill count, so a full list ends the inner and then the outer walk, and
    // the index used below stays under 25.
    for (TpConstIterator<CModuleMap::SModuleTraits> module(modules);
         !module.IsAtEnd() && filled < kNumberOfMorphs; ++module)
    {
        for (TpConstIterator<CModule::SParTraits> param(*module);
             !param.IsAtEnd() && filled < kNumberOfMorphs; ++param)
        {
            if (param->fMorphGroup != 4)
            {
                CMorphSpec& spec = fMorphs[filled++];
                // The casts lose nothing, with module indexes below 45 and parameter indexes below
                // 19.
                spec.fModule = static_cast<unsigned char>(module.GetIndex());
                spec.fParam = static_cast<unsigned char>(param.GetIndex());
                spec.fMorphGroup = param->fMorphGroup;
                spec.fAmount = param->fMorphAmount;
            }
        }
    }
    // With three morphs found, places 3 to 24 are emptied, so none from an earlier list survive.
    // With 25 the range is empty.
    std::fill(fMorphs.begin() + static_cast<std::ptrdiff_t>(filled), fMorphs.end(), CMorphSpec{});
}

void CMorphMap::WriteStream(CBitStream& stream) const
{
    for (const CMorphSpec& spec : fMorphs)
    {
        stream.PutUByte(spec.fModule);
        stream.PutUByte(spec.fParam);
        stream.PutUByte(spec.fMorphGroup);
        stream.PutSByte(spec.fAmount);
    }
}

void CMorphMap::ReadStream(CBitStream& stream)
{
    for (std::size_t place = 0; place < kNumberOfMorphs; ++place)
    {
        // Separate statements fix the order of the four reads to that of WriteStream.
        SetModule(place, stream.GetUByte());
        SetParam(place, stream.GetUByte());
        SetGroup(place, stream.GetUByte());
        SetDelta(place, stream.GetSByte());
    }
}
} // namespace NSFile_V1

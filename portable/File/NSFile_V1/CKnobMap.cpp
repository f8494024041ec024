/*
 * Keeps the knob assignments and moves them to and from the stream. Setters ignore a knob beyond
 * the array, and the getter answers such a knob with a constant.
 */
#include "portable/File/NSFile_V1/CKnobMap.h"

#include "portable/File/NSFile_V1/Limits.h"

namespace NSFile_V1
{
namespace
{
// Static, so the reference GetKnob returns stays valid without any map.
const CParamSpec_1 kNoKnob{};
} // namespace

const CParamSpec_1& CKnobMap::GetKnob(std::size_t knob) const
{
    return knob < kNumberOfKnobs ? fKnobs[knob] : kNoKnob;
}

void CKnobMap::SetModule(std::size_t knob, int module)
{
    if (knob < kNumberOfKnobs)
    {
        fKnobs[knob].fModule = LimitByte(module, 0, 45);
    }
}

void CKnobMap::SetParam(std::size_t knob, int param)
{
    if (knob < kNumberOfKnobs)
    {
        fKnobs[knob].fParam = LimitByte(param, 0, 18);
    }
}

void CKnobMap::WriteStream(CBitStream& stream) const
{
    for (const CParamSpec_1& spec : fKnobs)
    {
        stream.PutUByte(spec.fModule);
        stream.PutUByte(spec.fParam);
    }
}

void CKnobMap::ReadStream(CBitStream& stream)
{
    for (std::size_t knob = 0; knob < kNumberOfKnobs; ++knob)
    {
        // Two statements, so the module byte is surely taken before the parameter byte.
        SetModule(knob, stream.GetUByte());
        SetParam(knob, stream.GetUByte());
    }
}
} // namespace NSFile_V1

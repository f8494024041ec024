/*
 * Answers lookups between knobs and targets, renumbers targets when a parameter disappears, and
 * stores the map as a list indexed by knob. The map is keyed by target, so the writer first turns
 * it round into an array, and the reader takes each knob number from the position in the list. The
 * map type decides both the chunk's tag and whether a slot follows each target, so a chunk has to
 * be read by a map of the type that wrote it.
 */
#include "portable/File/NSFile_V11/CKnobMapData_11.h"

#include "portable/File/CLimit.h"
#include "portable/File/NSFile_V11/CStreamSizer.h"

#include <array>
#include <utility>
#include <vector>

namespace NSFile_V11
{
namespace
{
// Both parameter lookups build their key here, so they search for the same form of target.
CBarbTargetSpec ParamTarget(const NSFile_V7::CParamSpec& spec)
{
    return CBarbTargetSpec(spec);
}
} // namespace

unsigned char CKnobMapData_11::Tag() const
{
    switch (fMapType)
    {
    case kPatchKnobMap:
        return kPatchTag;
    case kGlobalKnobMap:
        return kGlobalTag;
    }
    // A type outside the two has no chunk.
    CStreamSizer::ThrowCorrupt();
}

bool CKnobMapData_11::IsParamUsed(const NSFile_V7::CParamSpec& spec) const
{
    return IsKeyUsed(ParamTarget(spec));
}

bool CKnobMapData_11::FindKnobFromTarget(const CBarbTargetSpec& target, TKnob& knob) const
{
    return FindItemFromKey(target, knob);
}

bool CKnobMapData_11::FindKnobFromParam(const NSFile_V7::CParamSpec& spec, TKnob& knob) const
{
    return FindItemFromKey(ParamTarget(spec), knob);
}

bool CKnobMapData_11::FindTargetFromKnob(TKnob knob, CBarbTargetSpec& target) const
{
    return FindKeyFromItem(knob, target);
}

// Hands out only the parameter part: slot and assign type are lost, so callers that need them use
// FindTargetFromKnob. On failure spec is left unchanged.
bool CKnobMapData_11::FindParamFromKnob(TKnob knob, NSFile_V7::CParamSpec& spec) const
{
    CBarbTargetSpec target;
    if (!FindKeyFromItem(knob, target))
    {
        return false;
    }
    spec = target.fParamSpec;
    return true;
}

void CKnobMapData_11::RemoveParam(const NSFile_V7::CParamSpec& spec)
{
    // With oneSlot false the slot is no filter; kNone is only what the lowered targets are given.
    RemoveParam(spec, false, CBarbTargetSpec::TSlot(CBarbTargetSpec::TSlot::kNone));
}

void CKnobMapData_11::RemoveParam(CBarbTargetSpec::TSlot slot, const NSFile_V7::CParamSpec& spec)
{
    RemoveParam(spec, true, slot);
}

void CKnobMapData_11::RemoveParam(const NSFile_V7::CParamSpec& spec, bool oneSlot,
                                  CBarbTargetSpec::TSlot slot)
{
    std::vector<std::pair<CBarbTargetSpec, TKnob>> lowered;
    for (auto it = begin(); it != end();)
    {
        const CBarbTargetSpec& target = it->first;
        const NSFile_V7::CParamSpec& param = target.fParamSpec;
        // Entries of other slots (if one was asked for), areas or modules stay, as do lower
        // parameters. All others are erased, and the higher ones return lowered: after removing
        // parameter 3, a target at 5 on knob 10 comes back at 4, still on knob 10.
        if ((oneSlot && target.fSlot != slot) || param.fContext != spec.fContext ||
            param.fModuleId != spec.fModuleId || param.fParamNumber < spec.fParamNumber)
        {
            ++it;
            continue;
        }
        if (param.fParamNumber > spec.fParamNumber)
        {
            CBarbTargetSpec moved(slot, param.fContext, param.fModuleId,
                                  static_cast<unsigned char>(param.fParamNumber - 1),
                                  kAssignParameter);
            lowered.emplace_back(moved, it->second);
        }
        it = erase(it);
    }
    // Put back directly: the knobs were this map's already.
    for (const auto& [target, knob] : lowered)
    {
        emplace(target, knob);
    }
}

void CKnobMapData_11::WriteStream(CBitStream& stream) const
{
    const unsigned char tag = Tag();
    // Knobs without an entry keep a default target, which must have module id 0 to be written as
    // free.
    std::array<CBarbTargetSpec, kNumberOfKnobs> knobs{};
    for (const auto& [target, knob] : *this)
    {
        // Guards the array index, since the none value 120 would lie just past its end.
        if (knob.fValue < kNumberOfKnobs)
        {
            knobs[knob.fValue] = target;
        }
    }
    CStreamSizer sizer = CStreamSizer::BeginWrite(stream, tag);
    stream.PutUWord(kNumberOfKnobs);
    for (const CBarbTargetSpec& target : knobs)
    {
        const bool assigned = target.fParamSpec.fModuleId != 0;
        stream.PutBit(assigned);
        if (!assigned)
        {
            continue;
        }
        stream.PutUBits(2, static_cast<unsigned char>(target.fParamSpec.fContext));
        stream.PutUBits(8, target.fParamSpec.fModuleId);
        stream.PutUBits(2, static_cast<unsigned char>(target.fAssignType));
        stream.PutUBits(7, target.fParamSpec.fParamNumber);
        // An assigned knob takes 1 + 2 + 8 + 2 + 7 = 20 bits, and the slot makes it 22.
        if (fMapType == kGlobalKnobMap)
        {
            stream.PutUBits(2, target.fSlot.fValue);
        }
    }
    sizer.WriteSizeAtTag();
}

void CKnobMapData_11::ReadStream(CBitStream& stream)
{
    CStreamSizer sizer = CStreamSizer::BeginRead(stream, Tag());
    const unsigned count = stream.GetUWord();
    // One bit is the least a knob can take, so this bounds the count only; the check comes before
    // the old map is cleared.
    sizer.CheckFits(count, 1);
    ClearMap();
    for (unsigned i = 0; i < count; ++i)
    {
        if (!stream.GetBit())
        {
            continue;
        }
        CBarbTargetSpec target;
        target.fParamSpec.fContext =
            static_cast<NSFile_V7::EContext>(CLimit::Clamp(stream.GetUBits(2), 2));
        target.fParamSpec.fModuleId = stream.GetUBits(8);
        target.fAssignType =
            static_cast<EDeviceAssignType>(CLimit::Clamp(stream.GetUBits(2), kAssignLED));
        target.fParamSpec.fParamNumber = stream.GetUBits(7);
        if (fMapType == kGlobalKnobMap)
        {
            target.fSlot = CBarbTargetSpec::TSlot(stream.GetUBits(2));
        }
        // The test comes after all fields are read, because a surplus knob's bits must still be
        // consumed for the next one to start at the right place.
        if (i < kNumberOfKnobs)
        {
            // A target listed twice keeps its first knob: if knobs 4 and 9 name the same one, 9
            // stays free.
            AddKnob(target, TKnob(static_cast<unsigned short>(i)));
        }
    }
    sizer.VerifySize();
}
} // namespace NSFile_V11

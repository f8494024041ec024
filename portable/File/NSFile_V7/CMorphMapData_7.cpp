/*
 * Keeps at most one morph per parameter in the inherited map, beside two fixed arrays indexed by
 * morph group, and packs all three into one chunk. Reading overwrites both arrays but only adds to
 * the map, so morphs already held survive and win over read ones for the same parameter. Call
 * ClearMap first to get just the chunk's morphs.
 */
#include "portable/File/NSFile_V7/CMorphMapData_7.h"

#include "portable/File/NSFile_V11/CStreamSizer.h"
#include "portable/File/NSFile_V7/ChunkBits.h"

#include <algorithm>

namespace NSFile_V7
{
void CMorphMapData_7::ChangeMorph(const CParamSpec& spec, signed char amount)
{
    const auto found = find(spec);
    if (found != end())
    {
        found->second.fAmount = amount;
    }
}

// When the parameter has no morph, the caller's object is left untouched, so check the result
// before using it.
bool CMorphMapData_7::FindMorphFromParam(const CParamSpec& spec, CMorphSpec& morph) const
{
    const auto found = find(spec);
    if (found == end())
    {
        return false;
    }
    morph = found->second;
    return true;
}

// kNoGroup is out of range here and so yields 0, which a real group may hold too.
unsigned char CMorphMapData_7::GetMorphValue(std::size_t group) const
{
    return group < kNumberOfGroups ? fMorphValues[group] : 0;
}

void CMorphMapData_7::SetMorphValue(std::size_t group, unsigned char value)
{
    if (group < kNumberOfGroups)
    {
        fMorphValues[group] = value;
    }
}

EKeyboardMorphAssign CMorphMapData_7::GetKeybAssignFromGroup(std::size_t group) const
{
    return group < kNumberOfGroups ? fKeyboardAssign[group] : kKeyboardMorphNone;
}

void CMorphMapData_7::SetKeyboardMorphAssign(std::size_t group, EKeyboardMorphAssign assignment)
{
    if (group < kNumberOfGroups)
    {
        fKeyboardAssign[group] = assignment;
    }
}

// Asking for kKeyboardMorphNone is true as long as one group has no assignment.
bool CMorphMapData_7::IsKeybAssignUsed(EKeyboardMorphAssign assignment) const
{
    return std::find(fKeyboardAssign.begin(), fKeyboardAssign.end(), assignment) !=
           fKeyboardAssign.end();
}

void CMorphMapData_7::WriteStream(CBitStream& stream) const
{
    stream.PutUByte(kTag);
    for (const unsigned char value : fMorphValues)
    {
        stream.PutUBits(7, value);
    }
    for (const EKeyboardMorphAssign assignment : fKeyboardAssign)
    {
        stream.PutUBits(2, static_cast<unsigned char>(assignment));
    }
    // The 5-bit count holds at most 31; beyond that the morphs of the highest parameters in map
    // order are dropped.
    const std::size_t count = std::min(size(), kMaxMorphs);
    stream.PutUBits(5, static_cast<unsigned char>(count));
    auto it = begin();
    for (std::size_t i = 0; i < count; ++i, ++it)
    {
        PutAreaBit(stream, it->first.fContext);
        stream.PutUBits(7, it->first.fModuleId);
        stream.PutUBits(7, it->first.fParamNumber);
        // Two bits hold groups 0 to 3, although the arrays cover eight.
        stream.PutUBits(2, it->second.fMorphGroup);
        stream.PutSBits(8, it->second.fAmount);
    }
    EndChunk(stream);
}

void CMorphMapData_7::ReadStream(CBitStream& stream)
{
    NSFile_V11::CStreamSizer::ReadTag(stream, kTag);
    for (unsigned char& value : fMorphValues)
    {
        value = stream.GetUBits(7);
    }
    for (EKeyboardMorphAssign& assignment : fKeyboardAssign)
    {
        const unsigned char bits = stream.GetUBits(2);
        // Two bits can also hold 3, which must not be cast into the enum as an assignment.
        assignment = bits == kKeyboardMorphAssign1 || bits == kKeyboardMorphAssign2
                         ? static_cast<EKeyboardMorphAssign>(bits)
                         : kKeyboardMorphNone;
    }
    const unsigned count = stream.GetUBits(5);
    for (unsigned i = 0; i < count; ++i)
    {
        // Each field gets its own statement so that the bits are taken in chunk order.
        const EContext context = GetAreaBit(stream);
        const unsigned char module = stream.GetUBits(7);
        const unsigned char param = stream.GetUBits(7);
        CMorphSpec morph;
        morph.fMorphGroup = stream.GetUBits(2);
        morph.fAmount = stream.GetSBits(8);
        // The result is ignored: a second morph for the same parameter is read in full and then
        // discarded.
        AddMorph(CParamSpec(context, module, param), morph);
    }
}
} // namespace NSFile_V7

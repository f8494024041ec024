/*
 * Edits a patch's morph table and converts it to and from its chunk. The table maps a setting id
 * to a sorted map of morphs, so walks and the written order both follow key order. A setting has
 * to be added before AddMorph can put anything in it; AddMorph, RemoveMorph and ChangeMorph do
 * nothing when it is absent. ReadStream fills the table through the same AddParamSetting and
 * AddMorph, merging into what is already held. The two iterators point into the record's maps, so
 * the record must outlive them and keep the setting they walk.
 */
#include "portable/File/NSFile_V11/CMorphMapData_11.h"

#include "portable/File/CLimit.h"
#include "portable/File/NSFile_V11/CStreamSizer.h"

#include <algorithm>
#include <set>
#include <vector>

namespace NSFile_V11
{
namespace
{
// One morph on the wire: context, module, parameter, group, amount.
constexpr std::uint64_t kMorphBits = 2 + 8 + 7 + 4 + 8;
// Both counts travel in eight bits. Capping them keeps the count equal to the number of entries
// laid out, where 256 would wrap to 0.
constexpr std::size_t kMaxSettings = 255;
constexpr std::size_t kMaxMorphs = 255;

// Applied when writing as well as reading: a 3 from the two-bit field comes in as none, and a
// stored value other than 1 or 2 goes out as none.
NSFile_V7::EKeyboardMorphAssign AssignFromWire(unsigned value)
{
    return (value == 1 || value == 2) ? static_cast<NSFile_V7::EKeyboardMorphAssign>(value)
                                      : NSFile_V7::kKeyboardMorphNone;
}
} // namespace

CMorphMapData_11::CParamSettingIdIterator& CMorphMapData_11::CParamSettingIdIterator::operator++()
{
    // Stepping forward from the end is undefined, so test IsAtEnd first.
    ++fIt;
    return *this;
}

CMorphMapData_11::CParamSettingIdIterator& CMorphMapData_11::CParamSettingIdIterator::operator--()
{
    // The end serves as the stop on both sides: the first id steps back to it, and from it
    // std::prev gives the last id. In an empty map begin equals end, so the walk stays at the end
    // and std::prev is not reached.
    fIt = fIt == fMap->begin() ? fMap->end() : std::prev(fIt);
    return *this;
}

CMorphMapData_11::CMorphSpecIterator::CMorphSpecIterator(const CMorphMapData_11& record,
                                                         std::uint8_t setting)
    : fMorphs(record.FindSetting(setting))
{
    // For an absent setting the pointer stays null and fIt is never set. IsAtEnd tests the pointer
    // first and reports the end; such an iterator must not be stepped or read.
    if (fMorphs != nullptr)
    {
        fIt = fMorphs->begin();
    }
}

CMorphMapData_11::CMorphSpecIterator& CMorphMapData_11::CMorphSpecIterator::operator++()
{
    ++fIt;
    return *this;
}

CMorphMapData_11::CMorphSpecIterator& CMorphMapData_11::CMorphSpecIterator::operator--()
{
    fIt = fIt == fMorphs->begin() ? fMorphs->end() : std::prev(fIt);
    return *this;
}

const CMorphMapData_11::TMorphs* CMorphMapData_11::FindSetting(std::uint8_t setting) const
{
    const auto found = fMorphs.find(setting);
    return found == fMorphs.end() ? nullptr : &found->second;
}

void CMorphMapData_11::AddParamSetting(std::uint8_t setting)
{
    ++fSettingCount;
    fMorphs.try_emplace(setting);
}

void CMorphMapData_11::RemoveParamSetting(std::uint8_t setting)
{
    // The count is unsigned, so lowering it from 0 would wrap to 255.
    if (fSettingCount > 0)
    {
        --fSettingCount;
    }
    fMorphs.erase(setting);
}

bool CMorphMapData_11::AddMorph(std::uint8_t setting, const NSFile_V7::CParamSpec& spec,
                                TMorphGroup group, std::int8_t amount)
{
    const auto found = fMorphs.find(setting);
    if (found == fMorphs.end())
    {
        return false;
    }
    // emplace leaves an existing key alone and gives false in second, which is how a duplicate
    // keeps its first amount.
    return found->second.emplace(CMorphSpec(spec, group), amount).second;
}

void CMorphMapData_11::RemoveMorph(std::uint8_t setting, const NSFile_V7::CParamSpec& spec,
                                   TMorphGroup group)
{
    const auto found = fMorphs.find(setting);
    if (found != fMorphs.end())
    {
        found->second.erase(CMorphSpec(spec, group));
    }
}

void CMorphMapData_11::ChangeMorph(std::uint8_t setting, const NSFile_V7::CParamSpec& spec,
                                   TMorphGroup group, std::int8_t amount)
{
    const auto found = fMorphs.find(setting);
    if (found == fMorphs.end())
    {
        return;
    }
    // find rather than operator[], which would create the morph when it is missing.
    const auto morph = found->second.find(CMorphSpec(spec, group));
    if (morph != found->second.end())
    {
        morph->second = amount;
    }
}

std::int8_t CMorphMapData_11::GetMorphDelta(std::uint8_t setting, const NSFile_V7::CParamSpec& spec,
                                            TMorphGroup group) const
{
    const TMorphs* morphs = FindSetting(setting);
    if (morphs == nullptr)
    {
        return 0;
    }
    const auto morph = morphs->find(CMorphSpec(spec, group));
    // A morph stored with amount 0 gives the same result as a missing one; IsParamMorphed tells
    // them apart.
    return morph == morphs->end() ? 0 : morph->second;
}

bool CMorphMapData_11::IsParamMorphed(std::uint8_t setting, const NSFile_V7::CParamSpec& spec,
                                      TMorphGroup group) const
{
    const TMorphs* morphs = FindSetting(setting);
    return morphs != nullptr && morphs->contains(CMorphSpec(spec, group));
}

bool CMorphMapData_11::IsParamMorphed(std::uint8_t setting, const NSFile_V7::CParamSpec& spec) const
{
    const TMorphs* morphs = FindSetting(setting);
    if (morphs == nullptr)
    {
        return false;
    }
    // Ordered by parameter, then group: the parameter's lowest group, if it
    // has any, is the first entry not below its group 0. A group past the
    // last (read from a record unchecked) does not count.
    const auto found = morphs->lower_bound(CMorphSpec(spec, TMorphGroup(0)));
    // With morphs in groups 2 and 5 the search lands on group 2 and the answer is true. If the
    // only entry has group value 9, the parameter matches but the group test makes it false.
    // Comparing the parameter is needed because the search may land on the next parameter's entry.
    return found != morphs->end() && found->first.fParamSpec == spec &&
           found->first.fGroup.fValue < kNumberOfGroups;
}

std::size_t CMorphMapData_11::GetNumberOfMorphs(std::uint8_t setting) const
{
    const TMorphs* morphs = FindSetting(setting);
    return morphs == nullptr ? 0 : morphs->size();
}

std::size_t CMorphMapData_11::GetNumberOfMorphedParams(std::uint8_t setting) const
{
    const TMorphs* morphs = FindSetting(setting);
    if (morphs == nullptr)
    {
        return 0;
    }
    // The set folds groups together: a parameter morphed in groups 1 and 4 is two morphs but one
    // parameter.
    std::set<NSFile_V7::CParamSpec> params;
    for (const auto& [spec, amount] : *morphs)
    {
        params.insert(spec.fParamSpec);
    }
    return params.size();
}

void CMorphMapData_11::RemoveParam(const NSFile_V7::CParamSpec& spec)
{
    // Works in two passes per setting, since map keys cannot be changed in place: affected entries
    // are taken out first, then the renumbered ones go back. Removing parameter 3 drops its morphs
    // and turns 4 into 3 and 5 into 4; other modules and lower numbers stay.
    for (auto& [setting, morphs] : fMorphs)
    {
        std::vector<std::pair<CMorphSpec, std::int8_t>> lowered;
        for (auto it = morphs.begin(); it != morphs.end();)
        {
            const NSFile_V7::CParamSpec& param = it->first.fParamSpec;
            if (param.fContext != spec.fContext || param.fModuleId != spec.fModuleId ||
                param.fParamNumber < spec.fParamNumber)
            {
                ++it;
                continue;
            }
            if (param.fParamNumber > spec.fParamNumber)
            {
                // The number is above the removed one, so it is at least 1 and cannot drop below
                // 0.
                CMorphSpec moved = it->first;
                --moved.fParamSpec.fParamNumber;
                lowered.emplace_back(moved, it->second);
            }
            // erase returns the following entry, which keeps the walk valid; the key reference
            // taken above is dead from here on.
            it = morphs.erase(it);
        }
        // Inserted only after the walk, when the old entries from the removed number upward are
        // gone, so a moved key finds its place free and is not lowered twice.
        for (const auto& [moved, amount] : lowered)
        {
            morphs.emplace(moved, amount);
        }
    }
}

void CMorphMapData_11::SetKeyboardMorphAssign(TMorphGroup group,
                                              NSFile_V7::EKeyboardMorphAssign value)
{
    // The group indexes an array of eight, and the group type also has a value that means no
    // group, so the bound is tested first.
    if (group.fValue < kNumberOfGroups)
    {
        fKeyboardAssign[group.fValue] = value;
    }
}

NSFile_V7::EKeyboardMorphAssign CMorphMapData_11::GetKeybAssignFromGroup(TMorphGroup group) const
{
    return group.fValue < kNumberOfGroups ? fKeyboardAssign[group.fValue]
                                          : NSFile_V7::kKeyboardMorphNone;
}

void CMorphMapData_11::WriteStream(CBitStream& stream) const
{
    CStreamSizer sizer = CStreamSizer::BeginWrite(stream, kTag);
    // Settings beyond the cap are not written. A setting takes 8 + 8 * 7 + 8 = 72 bits plus 29 for
    // each morph, so one with three morphs takes 159.
    const std::size_t settings = std::min(fMorphs.size(), kMaxSettings);
    stream.PutUBits(8, static_cast<unsigned char>(settings));
    stream.PutUBits(4, kNumberOfGroups);
    for (const NSFile_V7::EKeyboardMorphAssign assign : fKeyboardAssign)
    {
        stream.PutUBits(2, static_cast<unsigned char>(AssignFromWire(assign)));
    }
    auto setting = fMorphs.begin();
    for (std::size_t s = 0; s < settings; ++s, ++setting)
    {
        stream.PutUBits(8, setting->first);
        for (unsigned char group = 0; group < kNumberOfGroups; ++group)
        {
            // One reserved seven-bit field per group, which ReadStream skips using the group count
            // written above.
            stream.ZeroPad(7);
        }
        const std::size_t count = std::min(setting->second.size(), kMaxMorphs);
        stream.PutUBits(8, static_cast<unsigned char>(count));
        auto morph = setting->second.begin();
        for (std::size_t m = 0; m < count; ++m, ++morph)
        {
            const NSFile_V7::CParamSpec& param = morph->first.fParamSpec;
            stream.PutUBits(2, static_cast<unsigned char>(param.fContext));
            stream.PutUBits(8, param.fModuleId);
            stream.PutUBits(7, param.fParamNumber);
            stream.PutUBits(4, morph->first.fGroup.fValue);
            stream.PutSBits(8, morph->second);
        }
    }
    // Comes last because the body's length depends on the settings and morphs just written.
    sizer.WriteSizeAtTag();
}

void CMorphMapData_11::ReadStream(CBitStream& stream)
{
    CStreamSizer sizer = CStreamSizer::BeginRead(stream, kTag);
    const unsigned settings = stream.GetUBits(8);
    const unsigned groups = stream.GetUBits(4);
    // The group count comes from the chunk and can be 0 to 15. Assignments past the eighth are
    // still read, to keep the bit position right, but dropped; with fewer than eight, the
    // remaining groups keep what they held.
    for (unsigned group = 0; group < groups; ++group)
    {
        const NSFile_V7::EKeyboardMorphAssign assign = AssignFromWire(stream.GetUBits(2));
        if (group < kNumberOfGroups)
        {
            fKeyboardAssign[group] = assign;
        }
    }
    // A setting holds its id, one reserved field per group and a morph count.
    sizer.CheckFits(settings, 8 + 7 * std::uint64_t(groups) + 8);
    for (unsigned s = 0; s < settings; ++s)
    {
        const std::uint8_t setting = stream.GetUBits(8);
        // AddParamSetting counts a present setting again, so an id already held must not reach it.
        // Its morphs are then merged with those held.
        if (!DoesParamSettingExist(setting))
        {
            AddParamSetting(setting);
        }
        for (unsigned group = 0; group < groups; ++group)
        {
            stream.SkipBits(7);
        }
        const unsigned count = stream.GetUBits(8);
        // Checked before the loop with the 29 bits one morph takes; a count of 255 needs 7395
        // bits. kMorphBits must follow any change to the fields read below.
        sizer.CheckFits(count, kMorphBits);
        for (unsigned m = 0; m < count; ++m)
        {
            NSFile_V7::CParamSpec param;
            // Two bits can carry 3, one above the limit of 2 given here.
            param.fContext = static_cast<NSFile_V7::EContext>(CLimit::Clamp(stream.GetUBits(2), 2));
            param.fModuleId = stream.GetUBits(8);
            param.fParamNumber = stream.GetUBits(7);
            const TMorphGroup group(stream.GetUBits(4));
            const std::int8_t amount = stream.GetSBits(8);
            // The result is ignored on purpose: false here means the morph is already held, and
            // its first amount stays.
            AddMorph(setting, param, group, amount);
        }
    }
    sizer.VerifySize();
}
} // namespace NSFile_V11

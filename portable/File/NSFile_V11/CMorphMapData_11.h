#pragma once

#include "messages/NSFile_V7/CParamSpec.h"
#include "messages/NSFile_V7/EKeyboardMorphAssign.h"
#include "messages/stream/CBitStream.h"
#include "portable/Utility/CRangeAddOff.h"

#include <array>
#include <compare>
#include <cstdint>
#include <map>

namespace NSFile_V11
{
// The morphs of a patch: per parameter setting (variation), which parameters
// are morphed in which of the eight morph groups and by how much, and the
// keyboard morph assignment of each group. Chunk 0x65, one per patch body.
class CMorphMapData_11
{
public:
    static constexpr unsigned char kTag = 0x65;
    static constexpr unsigned char kNumberOfGroups = 8;

    using TMorphGroup = CRangeAddOff<unsigned char, (unsigned char)0, 7, TagMorphGroup>;

    // A morphed parameter in one group; ordered by parameter, then group.
    class CMorphSpec
    {
    public:
        NSFile_V7::CParamSpec fParamSpec;
        TMorphGroup fGroup;

        CMorphSpec() = default;
        CMorphSpec(const NSFile_V7::CParamSpec& spec, TMorphGroup group)
            : fParamSpec(spec), fGroup(group)
        {
        }

        friend bool operator==(const CMorphSpec&, const CMorphSpec&) = default;
        friend std::strong_ordering operator<=>(const CMorphSpec& a, const CMorphSpec& b)
        {
            if (const auto c = a.fParamSpec <=> b.fParamSpec; c != 0)
            {
                return c;
            }
            return a.fGroup.fValue <=> b.fGroup.fValue;
        }
    };

    using TMorphs = std::map<CMorphSpec, std::int8_t>;
    using TSettings = std::map<std::uint8_t, TMorphs>;

    // Setting ids ascending; stepping back from the first ends the walk.
    class CParamSettingIdIterator
    {
    public:
        explicit CParamSettingIdIterator(const CMorphMapData_11& record)
            : fMap(&record.fMorphs), fIt(record.fMorphs.begin())
        {
        }
        CParamSettingIdIterator& operator++();
        CParamSettingIdIterator& operator--();
        std::uint8_t operator*() const { return fIt->first; }
        bool IsAtEnd() const { return fIt == fMap->end(); }

    private:
        const TSettings* fMap;
        TSettings::const_iterator fIt;
    };

    // The morphs of one setting in map order (none when the setting is
    // absent); stepping back from the first ends the walk.
    class CMorphSpecIterator
    {
    public:
        CMorphSpecIterator(const CMorphMapData_11& record, std::uint8_t setting);
        CMorphSpecIterator& operator++();
        CMorphSpecIterator& operator--();
        NSFile_V7::EContext GetContext() const { return fIt->first.fParamSpec.fContext; }
        std::uint8_t GetModuleID() const { return fIt->first.fParamSpec.fModuleId; }
        std::uint8_t GetParamNo() const { return fIt->first.fParamSpec.fParamNumber; }
        TMorphGroup GetMorphGroup() const { return fIt->first.fGroup; }
        std::int8_t GetMorphDelta() const { return fIt->second; }
        bool IsAtEnd() const { return fMorphs == nullptr || fIt == fMorphs->end(); }

    private:
        const TMorphs* fMorphs = nullptr;
        TMorphs::const_iterator fIt;
    };

    CMorphMapData_11() = default;
    CMorphMapData_11(const CMorphMapData_11&) = default;
    CMorphMapData_11& operator=(const CMorphMapData_11&) = default;
    CMorphMapData_11(CMorphMapData_11&&) = default;
    CMorphMapData_11& operator=(CMorphMapData_11&&) = default;
    virtual ~CMorphMapData_11() = default;

    void DeepCopy(const CMorphMapData_11& other) { *this = other; }

    // Raises the count and adds an empty morph map for the setting; a present
    // setting keeps its morphs and is counted again all the same.
    void AddParamSetting(std::uint8_t setting);
    // Lowers the count and removes the setting with its morphs.
    void RemoveParamSetting(std::uint8_t setting);
    bool DoesParamSettingExist(std::uint8_t setting) const { return fMorphs.contains(setting); }
    std::uint8_t GetNumberOfParamSettings() const { return fSettingCount; }

    // Adds the morph to a present setting unless it is there already (which
    // keeps its amount); returns whether it was added.
    bool AddMorph(std::uint8_t setting, const NSFile_V7::CParamSpec& spec, TMorphGroup group,
                  std::int8_t amount);
    void RemoveMorph(std::uint8_t setting, const NSFile_V7::CParamSpec& spec, TMorphGroup group);
    // Sets the amount of an existing morph; nothing otherwise.
    void ChangeMorph(std::uint8_t setting, const NSFile_V7::CParamSpec& spec, TMorphGroup group,
                     std::int8_t amount);
    // The amount of an existing morph; 0 otherwise.
    std::int8_t GetMorphDelta(std::uint8_t setting, const NSFile_V7::CParamSpec& spec,
                              TMorphGroup group) const;
    bool IsParamMorphed(std::uint8_t setting, const NSFile_V7::CParamSpec& spec,
                        TMorphGroup group) const;
    // Morphed in any of the eight groups.
    bool IsParamMorphed(std::uint8_t setting, const NSFile_V7::CParamSpec& spec) const;
    std::size_t GetNumberOfMorphs(std::uint8_t setting) const;
    // Distinct parameters among the setting's morphs.
    std::size_t GetNumberOfMorphedParams(std::uint8_t setting) const;
    // A module type lost the parameter: its morphs go, the module's higher
    // parameters move down by one (same group and amount).
    void RemoveParam(const NSFile_V7::CParamSpec& spec);

    // Setting the no-group value does nothing.
    void SetKeyboardMorphAssign(TMorphGroup group, NSFile_V7::EKeyboardMorphAssign value);
    // kKeyboardMorphNone for the no-group value.
    NSFile_V7::EKeyboardMorphAssign GetKeybAssignFromGroup(TMorphGroup group) const;

    // The chunk lays out every setting held, and its count says so.
    void WriteStream(CBitStream& stream) const;
    // Adds the chunk's settings and morphs to what is held; the first morph
    // read of one parameter and group wins.
    void ReadStream(CBitStream& stream);

private:
    const TMorphs* FindSetting(std::uint8_t setting) const;

    TSettings fMorphs;
    std::uint8_t fSettingCount = 0;
    std::array<NSFile_V7::EKeyboardMorphAssign, kNumberOfGroups> fKeyboardAssign{};
};
} // namespace NSFile_V11

#pragma once

#include "messages/NSFile_V7/CParamSpec.h"
#include "messages/NSFile_V7/EKeyboardMorphAssign.h"
#include "messages/stream/CBitStream.h"
#include "portable/File/NSFile_V7/CMorphSpec.h"

#include <array>
#include <cstddef>
#include <map>

namespace NSFile_V7
{
// The morphs of a version-7 patch, one per parameter, with the morph value
// and keyboard morph assignment of each of the eight morph groups (a morph
// itself names groups 0 to 3 only). Chunk 0x65 without a length: the tag
// byte, the 8 morph values (7 bits each), the 8 keyboard assignments (2 bits
// each), a 5-bit morph count, then per morph in ascending parameter its area
// bit, module id and parameter (7 bits each), group (2 bits) and amount (8
// bits, signed). At most 31 morphs are written.
class CMorphMapData_7 : public std::map<CParamSpec, CMorphSpec>
{
public:
    static constexpr unsigned char kTag = 0x65;
    static constexpr std::size_t kNumberOfGroups = 8;
    // The group value that names no group.
    static constexpr std::size_t kNoGroup = 8;
    static constexpr std::size_t kMaxMorphs = 31;

    // Morphs in parameter order; Erase moves it on. The map must outlive it.
    class CParamIterator
    {
    public:
        explicit CParamIterator(const CMorphMapData_7& map) : fMap(&map), fIt(map.begin()) {}
        CParamIterator& operator++()
        {
            ++fIt;
            return *this;
        }
        const CParamSpec& operator*() const { return fIt->first; }
        unsigned char GetMorphGrp() const { return fIt->second.fMorphGroup; }
        signed char GetMorphDelta() const { return fIt->second.fAmount; }
        bool IsAtEnd() const { return fIt == fMap->end(); }

    private:
        friend class CMorphMapData_7;
        const CMorphMapData_7* fMap;
        const_iterator fIt;
    };

    CMorphMapData_7() = default;
    CMorphMapData_7(const CMorphMapData_7&) = default;
    CMorphMapData_7& operator=(const CMorphMapData_7&) = default;
    virtual ~CMorphMapData_7() = default;

    // Adds the morph unless the parameter has one; returns whether it added.
    bool AddMorph(const CParamSpec& spec, const CMorphSpec& morph)
    {
        return emplace(spec, morph).second;
    }
    void RemoveMorph(const CParamSpec& spec) { erase(spec); }
    // Changes the amount of an existing morph only.
    void ChangeMorph(const CParamSpec& spec, signed char amount);
    bool FindMorphFromParam(const CParamSpec& spec, CMorphSpec& morph) const;
    void ClearMap() { clear(); }
    void Erase(CParamIterator& it) { it.fIt = erase(it.fIt); }
    bool IsFreeMorphs() const { return size() < 25; }
    bool IsFreeLinkedMorphs() const { return size() < 24; }

    // Groups from 8 up: 0, and the setters do nothing.
    unsigned char GetMorphValue(std::size_t group) const;
    void SetMorphValue(std::size_t group, unsigned char value);
    EKeyboardMorphAssign GetKeybAssignFromGroup(std::size_t group) const;
    void SetKeyboardMorphAssign(std::size_t group, EKeyboardMorphAssign assignment);
    bool IsKeybAssignUsed(EKeyboardMorphAssign assignment) const;

    virtual void WriteStream(CBitStream& stream) const;
    // Sets the morph values, then the keyboard assignments (values other
    // than 1 and 2 read as none), then adds each morph. A wrong tag is
    // "File corrupt.".
    virtual void ReadStream(CBitStream& stream);

private:
    std::array<unsigned char, kNumberOfGroups> fMorphValues{};
    std::array<EKeyboardMorphAssign, kNumberOfGroups> fKeyboardAssign{};
};
} // namespace NSFile_V7

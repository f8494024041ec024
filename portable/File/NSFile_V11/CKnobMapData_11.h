#pragma once

#include "messages/NSFile_V11/CBarbTargetSpec.h"
#include "messages/stream/CBitStream.h"
#include "portable/File/NSFile_V7/CMap.h"
#include "portable/Utility/CRangeAddOff.h"

#include <cstdint>

namespace NSFile_V11
{
using TKnob = CRangeAddOff<unsigned short, (unsigned short)0, 119, TagKnobSpec>;

// Which of the 120 assignable knobs controls which target; every knob is used
// at most once. A patch's knob map (type 0) is chunk 0x62, a performance's
// global knob map (type 1, whose targets name a slot) chunk 0x5f. The chunk
// always lists 120 knobs: a bit 0 for a free knob, or a bit 1 and its target
// (20 bits; 22 in a global map). A target whose module id is 0 names no
// module and is written as a free knob.
class CKnobMapData_11 : public NSFile_V7::CMap<CBarbTargetSpec, TKnob>
{
public:
    enum EKnobMapType : std::int32_t
    {
        kPatchKnobMap = 0,
        kGlobalKnobMap = 1
    };

    static constexpr unsigned char kPatchTag = 0x62;
    static constexpr unsigned char kGlobalTag = 0x5f;
    static constexpr unsigned short kNumberOfKnobs = 120;

    // All entries in target order. The map must outlive the iterator.
    class CParamIterator
    {
    public:
        explicit CParamIterator(const CKnobMapData_11& map) : fMap(&map), fIt(map.begin()) {}
        CParamIterator& operator++()
        {
            ++fIt;
            return *this;
        }
        const CBarbTargetSpec& operator*() const { return fIt->first; }
        TKnob GetAssignment() const { return fIt->second; }
        bool IsAtEnd() const { return fIt == fMap->end(); }

    private:
        const CKnobMapData_11* fMap;
        const_iterator fIt;
    };

    // The same over a changeable map; Remove drops the current entry and moves
    // on to the next.
    class CMapIterator
    {
    public:
        explicit CMapIterator(CKnobMapData_11& map) : fMap(&map), fIt(map.begin()) {}
        CMapIterator& operator++()
        {
            ++fIt;
            return *this;
        }
        const CBarbTargetSpec& operator*() const { return fIt->first; }
        TKnob GetAssignment() const { return fIt->second; }
        bool IsAtEnd() const { return fIt == fMap->end(); }
        void Remove() { fIt = fMap->erase(fIt); }

    private:
        CKnobMapData_11* fMap;
        iterator fIt;
    };

    explicit CKnobMapData_11(EKnobMapType type) : fMapType(type) {}
    CKnobMapData_11(const CKnobMapData_11&) = default;
    CKnobMapData_11& operator=(const CKnobMapData_11&) = default;
    CKnobMapData_11(CKnobMapData_11&&) = default;
    CKnobMapData_11& operator=(CKnobMapData_11&&) = default;
    virtual ~CKnobMapData_11() = default;

    EKnobMapType GetMapType() const { return fMapType; }

    // Adds the pair unless the knob is none (120), the knob is used or the
    // target has a knob. An entry on no knob would hold its target: no later
    // assignment of that target could be added.
    bool AddKnob(const CBarbTargetSpec& target, TKnob knob)
    {
        return knob.fValue < kNumberOfKnobs && AddItem(target, knob);
    }
    void RemoveKnob(const CBarbTargetSpec& target) { erase(target); }
    void RemoveKnob(TKnob knob) { RemoveItem(knob); }
    void ClearMap() { clear(); }
    bool IsTargetUsed(const CBarbTargetSpec& target) const { return IsKeyUsed(target); }
    bool IsKnobUsed(TKnob knob) const { return IsItemUsed(knob); }
    // The parameter spec as a target without a slot.
    bool IsParamUsed(const NSFile_V7::CParamSpec& spec) const;
    bool FindKnobFromTarget(const CBarbTargetSpec& target, TKnob& knob) const;
    bool FindKnobFromParam(const NSFile_V7::CParamSpec& spec, TKnob& knob) const;
    bool FindTargetFromKnob(TKnob knob, CBarbTargetSpec& target) const;
    bool FindParamFromKnob(TKnob knob, NSFile_V7::CParamSpec& spec) const;

    // A module type lost the parameter: its entries go, the module's higher
    // parameters move down by one keeping their knobs, put back as parameter
    // targets without a slot.
    void RemoveParam(const NSFile_V7::CParamSpec& spec);
    // The same for the targets of one slot only, put back in that slot.
    void RemoveParam(CBarbTargetSpec::TSlot slot, const NSFile_V7::CParamSpec& spec);

    virtual void WriteStream(CBitStream& stream) const;
    // Replaces the map with the chunk's entries; knobs past 119 are read and
    // dropped.
    virtual void ReadStream(CBitStream& stream);

private:
    void RemoveParam(const NSFile_V7::CParamSpec& spec, bool oneSlot, CBarbTargetSpec::TSlot slot);
    unsigned char Tag() const;

    EKnobMapType fMapType;
};
} // namespace NSFile_V11

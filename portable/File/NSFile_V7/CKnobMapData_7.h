#pragma once

#include "messages/NSFile_V7/CParamSpec.h"
#include "messages/stream/CBitStream.h"
#include "portable/File/NSFile_V7/CMap.h"

namespace NSFile_V7
{
// Which of the 23 knobs of a version-7 patch controls which parameter; each
// knob and each parameter at most once. Chunk 0x62 without a length: the
// tag byte, then for each knob 0 to 22 a bit, and when it is 1 the target's
// context (2 bits), module id and parameter (7 bits each). A knob whose
// target names module 0 is written as free; knobs from 23 up are not
// written.
class CKnobMapData_7 : public CMap<CParamSpec, unsigned char>
{
public:
    static constexpr unsigned char kTag = 0x62;
    static constexpr unsigned char kNumberOfKnobs = 23;

    // Entries in parameter order. The map must outlive the iterator.
    class CParamIterator
    {
    public:
        explicit CParamIterator(const CKnobMapData_7& map) : fMap(&map), fIt(map.begin()) {}
        CParamIterator& operator++()
        {
            ++fIt;
            return *this;
        }
        const CParamSpec& operator*() const { return fIt->first; }
        unsigned char GetAssignment() const { return fIt->second; }
        bool IsAtEnd() const { return fIt == fMap->end(); }

    private:
        const CKnobMapData_7* fMap;
        const_iterator fIt;
    };

    CKnobMapData_7() = default;
    CKnobMapData_7(const CKnobMapData_7&) = default;
    CKnobMapData_7& operator=(const CKnobMapData_7&) = default;
    virtual ~CKnobMapData_7() = default;

    // Adds the pair unless the knob is used or the parameter has a knob.
    bool AddKnob(const CParamSpec& spec, unsigned char knob) { return AddItem(spec, knob); }
    bool FindKnobFromParam(const CParamSpec& spec, unsigned char& knob) const
    {
        return FindItemFromKey(spec, knob);
    }
    bool FindParamFromKnob(unsigned char knob, CParamSpec& spec) const
    {
        return FindKeyFromItem(knob, spec);
    }
    bool IsKnobUsed(unsigned char knob) const { return IsItemUsed(knob); }
    bool IsParamUsed(const CParamSpec& spec) const { return IsKeyUsed(spec); }
    void RemoveKnob(const CParamSpec& spec) { erase(spec); }
    void RemoveKnob(unsigned char knob) { RemoveItem(knob); }

    virtual void WriteStream(CBitStream& stream) const;
    // Adds every knob the chunk assigns; a context of 3 reads as 2 (counted
    // in CLimit::gLimitCnt). A wrong tag is "File corrupt.".
    virtual void ReadStream(CBitStream& stream);
};
} // namespace NSFile_V7

#pragma once

#include "messages/NSFile_V7/CParamSpec.h"
#include "messages/stream/CBitStream.h"
#include "portable/File/NSFile_V7/CMap.h"

#include <cstddef>

namespace NSFile_V7
{
// Which MIDI controller of a version-7 patch controls which parameter; each
// controller and each parameter at most once. Chunk 0x60 without a length:
// the tag byte, a 7-bit count, then per assignment in ascending parameter
// its controller (7 bits), context (2 bits), module id and parameter (7 bits
// each). At most 127 assignments are written.
class CCtrlMapData_7 : public CMap<CParamSpec, unsigned char>
{
public:
    static constexpr unsigned char kTag = 0x60;
    static constexpr std::size_t kMaxAssignments = 127;

    // Entries in parameter order. The map must outlive the iterator.
    class CParamIterator
    {
    public:
        explicit CParamIterator(const CCtrlMapData_7& map) : fMap(&map), fIt(map.begin()) {}
        CParamIterator& operator++()
        {
            ++fIt;
            return *this;
        }
        const CParamSpec& operator*() const { return fIt->first; }
        unsigned char GetAssignment() const { return fIt->second; }
        bool IsAtEnd() const { return fIt == fMap->end(); }

    private:
        const CCtrlMapData_7* fMap;
        const_iterator fIt;
    };

    CCtrlMapData_7() = default;
    CCtrlMapData_7(const CCtrlMapData_7&) = default;
    CCtrlMapData_7& operator=(const CCtrlMapData_7&) = default;
    virtual ~CCtrlMapData_7() = default;

    // Adds the pair unless the controller is used or the parameter has one.
    bool AddCtrl(const CParamSpec& spec, unsigned char controller)
    {
        return AddItem(spec, controller);
    }
    bool FindCtrlFromParam(const CParamSpec& spec, unsigned char& controller) const
    {
        return FindItemFromKey(spec, controller);
    }
    bool FindParamFromCtrl(unsigned char controller, CParamSpec& spec) const
    {
        return FindKeyFromItem(controller, spec);
    }
    bool IsCtrlUsed(unsigned char controller) const { return IsItemUsed(controller); }
    void RemoveCtrl(const CParamSpec& spec) { erase(spec); }
    void RemoveCtrl(unsigned char controller) { RemoveItem(controller); }

    virtual void WriteStream(CBitStream& stream) const;
    // Adds the chunk's assignments; a context of 3 reads as 2 (counted in
    // CLimit::gLimitCnt). A wrong tag is "File corrupt.".
    virtual void ReadStream(CBitStream& stream);
};
} // namespace NSFile_V7

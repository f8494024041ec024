#pragma once

#include "messages/NSFile_V7/CParamSpec.h"
#include "messages/stream/CBitStream.h"
#include "portable/File/NSFile_V7/CMap.h"

#include <cstdint>

namespace NSFile_V11
{
// Which MIDI controller (0..119 in use, 7 bits on the wire) controls which
// parameter; every controller is used at most once. Chunk 0x60: a 7-bit count,
// then per entry in parameter order the controller, context, module and
// parameter (24 bits). A chunk listing more entries than there are
// controllers (120) is corrupt.
class CCtrlMapData_11 : public NSFile_V7::CMap<NSFile_V7::CParamSpec, unsigned char>
{
public:
    static constexpr unsigned char kTag = 0x60;
    static constexpr std::size_t kNumberOfControllers = 120;

    // Entries in parameter order. The map must outlive the iterator.
    class CParamIterator
    {
    public:
        explicit CParamIterator(const CCtrlMapData_11& map) : fMap(&map), fIt(map.begin()) {}
        CParamIterator& operator++()
        {
            ++fIt;
            return *this;
        }
        const NSFile_V7::CParamSpec& operator*() const { return fIt->first; }
        unsigned char GetAssignment() const { return fIt->second; }
        bool IsAtEnd() const { return fIt == fMap->end(); }

    private:
        const CCtrlMapData_11* fMap;
        const_iterator fIt;
    };

    CCtrlMapData_11() = default;
    CCtrlMapData_11(const CCtrlMapData_11&) = default;
    CCtrlMapData_11& operator=(const CCtrlMapData_11&) = default;
    CCtrlMapData_11(CCtrlMapData_11&&) = default;
    CCtrlMapData_11& operator=(CCtrlMapData_11&&) = default;
    virtual ~CCtrlMapData_11() = default;

    // Adds the pair unless the controller is used or the parameter spec has one.
    bool AddCtrl(const NSFile_V7::CParamSpec& spec, unsigned char ctrl)
    {
        return AddItem(spec, ctrl);
    }
    void RemoveCtrl(const NSFile_V7::CParamSpec& spec) { erase(spec); }
    void RemoveCtrl(unsigned char ctrl) { RemoveItem(ctrl); }
    bool IsCtrlUsed(unsigned char ctrl) const { return IsItemUsed(ctrl); }
    bool FindCtrlFromParam(const NSFile_V7::CParamSpec& spec, unsigned char& ctrl) const
    {
        return FindItemFromKey(spec, ctrl);
    }
    bool FindParamFromCtrl(unsigned char ctrl, NSFile_V7::CParamSpec& spec) const
    {
        return FindKeyFromItem(ctrl, spec);
    }
    // A module type lost the parameter: its entry goes, the module's higher
    // parameters move down by one keeping their controllers.
    void RemoveParam(const NSFile_V7::CParamSpec& spec);

    virtual void WriteStream(CBitStream& stream) const;
    // Adds the chunk's entries to those held (the map is not cleared).
    virtual void ReadStream(CBitStream& stream);
};
} // namespace NSFile_V11

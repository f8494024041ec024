#pragma once

#include "messages/NSFile_V7/CCableSegmentSpec.h"
#include "messages/NSFile_V7/EContext.h"
#include "messages/stream/CBitStream.h"

#include <cstddef>
#include <list>

namespace NSFile_V7
{
// The cables of one area of a version-7 patch. Chunk 0x52 without a length:
// the tag byte, the area bit, the cable count as a whole byte, then per
// cable its colour (3 bits) and its ends, the output end first: an end's
// module (7 bits) and connector (6 bits), a bit telling whether that first
// end is an output, then the other end's module and connector. A cable
// between two inputs keeps its order with the bit 0. Reading gives a first
// end with its output bit and a second end that is always an input; colours
// above 6 read as 6. At most 255 cables are written.
class CCableData_7
{
public:
    static constexpr unsigned char kTag = 0x52;
    static constexpr std::size_t kMaxCables = 255;

    using TList = std::list<CCableSegmentSpec>;

    // Cables in list order; Erase moves it on. The record must outlive it.
    class CIterator
    {
    public:
        explicit CIterator(const CCableData_7& record)
            : fList(&record.fCables), fIt(record.fCables.begin())
        {
        }
        CIterator& operator++()
        {
            ++fIt;
            return *this;
        }
        const CCableSegmentSpec& operator*() const { return *fIt; }
        const CCableSegmentSpec* operator->() const { return &*fIt; }
        bool IsAtEnd() const { return fIt == fList->end(); }

    private:
        friend class CCableData_7;
        const TList* fList;
        TList::const_iterator fIt;
    };

    CCableData_7() = default;
    explicit CCableData_7(EContext context) : fContext(context) {}
    CCableData_7(const CCableData_7&) = default;
    CCableData_7& operator=(const CCableData_7&) = default;
    virtual ~CCableData_7() = default;

    EContext GetContext() const { return fContext; }
    std::size_t GetNumberOfCables() const { return fCables.size(); }
    void PushBack(const CCableSegmentSpec& cable) { fCables.push_back(cable); }
    void Erase(CIterator& it) { it.fIt = fCables.erase(it.fIt); }

    // Takes the area from the chunk and appends its cables. A wrong tag is
    // "File corrupt." (XFileBase kind 2).
    virtual void ReadStream(CBitStream& stream);
    virtual void WriteStream(CBitStream& stream) const;

private:
    EContext fContext = kVoiceArea;
    TList fCables;
};
} // namespace NSFile_V7

#pragma once

#include "messages/NSFile_V11/CCableSegmentSpec.h"
#include "messages/NSFile_V7/CConnector.h"
#include "messages/NSFile_V7/EContext.h"
#include "messages/stream/CBitStream.h"

#include <cstdint>
#include <list>

namespace NSFile_V11
{
// The cables of one patch area. Chunk 0x52, twice per patch body: context,
// a 16-bit count word, then 32 bits per cable (colour, first end, link bit,
// second end). The first end on the wire is the output end when the cable has
// one (link bit 1); a cable joining two inputs keeps end A first (link bit 0).
// Read back, the first end carries the link bit as its is-output flag and the
// second end is an input.
class CCableData_11
{
public:
    static constexpr unsigned char kTag = 0x52;
    static constexpr std::size_t kMaxCables = 0xFFFF;

    using TList = std::list<CCableSegmentSpec>;

    // Cables in list order. The record must outlive the iterator.
    class CIterator
    {
    public:
        explicit CIterator(CCableData_11& record)
            : fList(&record.fCables), fIt(record.fCables.begin())
        {
        }
        CIterator& operator++()
        {
            ++fIt;
            return *this;
        }
        CCableSegmentSpec& operator*() const { return *fIt; }
        CCableSegmentSpec* operator->() const { return &*fIt; }
        bool IsAtEnd() const { return fIt == fList->end(); }

    private:
        friend class CCableData_11;
        TList* fList;
        TList::iterator fIt;
    };

    class CConstIterator
    {
    public:
        explicit CConstIterator(const CCableData_11& record)
            : fList(&record.fCables), fIt(record.fCables.begin())
        {
        }
        CConstIterator& operator++()
        {
            ++fIt;
            return *this;
        }
        const CCableSegmentSpec& operator*() const { return *fIt; }
        const CCableSegmentSpec* operator->() const { return &*fIt; }
        bool IsAtEnd() const { return fIt == fList->end(); }

    private:
        const TList* fList;
        TList::const_iterator fIt;
    };

    CCableData_11() = default;
    explicit CCableData_11(NSFile_V7::EContext context) : fContext(context) {}
    CCableData_11(const CCableData_11&) = default;
    CCableData_11& operator=(const CCableData_11&) = default;
    CCableData_11(CCableData_11&&) = default;
    CCableData_11& operator=(CCableData_11&&) = default;
    virtual ~CCableData_11() = default;

    NSFile_V7::EContext GetContext() const { return fContext; }
    std::size_t GetNumberOfCables() const { return fCables.size(); }
    void PushBack(const CCableSegmentSpec& cable) { fCables.push_back(cable); }
    // Removes the cable at the iterator, which moves on to the next cable.
    void Erase(CIterator& it);
    // Removes one connector from its module: every cable at it goes, and the
    // module's later connectors of the same direction move down by one.
    void RemoveConnector(const NSFile_V7::CConnector& connector);

    // Appends the chunk's cables to those already held.
    virtual void ReadStream(CBitStream& stream);
    virtual void WriteStream(CBitStream& stream) const;

private:
    NSFile_V7::EContext fContext = NSFile_V7::kVoiceArea;
    TList fCables;
};
} // namespace NSFile_V11

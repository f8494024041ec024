#pragma once

#include "messages/NSFile_V7/EContext.h"
#include "messages/stream/CBitStream.h"

#include <cstddef>
#include <list>

namespace NSFile_V7
{
// The modules of one area of a version-7 patch: type, id, column and row.
// Chunk 0x4A without a length: the tag byte, the area bit (1 for the voice
// area, 0 for any other), a 7-bit count and per module its type, id, column
// and row in 7 bits each. At most 127 modules are written.
class CModuleData_7
{
public:
    static constexpr unsigned char kTag = 0x4A;
    static constexpr std::size_t kMaxModules = 127;

    struct CModuleDataItem
    {
        unsigned char fType = 0;
        unsigned char fModuleId = 0;
        unsigned char fColumn = 0;
        unsigned char fRow = 0;

        friend constexpr bool operator==(const CModuleDataItem&, const CModuleDataItem&) = default;
    };

    using TList = std::list<CModuleDataItem>;

    // Entries in list order; Erase moves it on. The record must outlive it.
    class CIterator
    {
    public:
        explicit CIterator(CModuleData_7& record)
            : fList(&record.fModules), fIt(record.fModules.begin())
        {
        }
        CIterator& operator++()
        {
            ++fIt;
            return *this;
        }
        CModuleDataItem& operator*() const { return *fIt; }
        CModuleDataItem* operator->() const { return &*fIt; }
        bool IsAtEnd() const { return fIt == fList->end(); }

    private:
        friend class CModuleData_7;
        TList* fList;
        TList::iterator fIt;
    };

    class CConstIterator
    {
    public:
        explicit CConstIterator(const CModuleData_7& record)
            : fList(&record.fModules), fIt(record.fModules.begin())
        {
        }
        CConstIterator& operator++()
        {
            ++fIt;
            return *this;
        }
        const CModuleDataItem& operator*() const { return *fIt; }
        const CModuleDataItem* operator->() const { return &*fIt; }
        bool IsAtEnd() const { return fIt == fList->end(); }

    private:
        const TList* fList;
        TList::const_iterator fIt;
    };

    CModuleData_7() = default;
    explicit CModuleData_7(EContext context) : fContext(context) {}
    CModuleData_7(const CModuleData_7&) = default;
    CModuleData_7& operator=(const CModuleData_7&) = default;
    virtual ~CModuleData_7() = default;

    EContext GetContext() const { return fContext; }
    std::size_t GetNumberOfModules() const { return fModules.size(); }
    void PushBack(const CModuleDataItem& item) { fModules.push_back(item); }
    void Erase(CIterator& it) { it.fIt = fModules.erase(it.fIt); }

    virtual void WriteStream(CBitStream& stream) const;
    // Takes the area from the chunk and appends its modules. A wrong tag is
    // "File corrupt." (XFileBase kind 2).
    virtual void ReadStream(CBitStream& stream);

private:
    EContext fContext = kVoiceArea;
    TList fModules;
};
} // namespace NSFile_V7

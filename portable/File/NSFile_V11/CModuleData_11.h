#pragma once

#include "messages/NSFile_V11/EModuleBandWidth.h"
#include "messages/NSFile_V11/EModuleColor.h"
#include "messages/NSFile_V7/EContext.h"
#include "messages/stream/CBitStream.h"

#include <cstdint>
#include <list>
#include <vector>

namespace NSFile_V11
{
// The modules of one patch area: type, id, grid place, colour and flags.
// Chunk 0x4a, twice per patch body. On the wire a module takes 50 bits plus 6
// per part selector, entries packed without alignment; the count is one byte
// and the part selector count 4 bits, so at most 255 modules with at most 15
// part selectors each are written (what is written is always readable).
class CModuleData_11
{
public:
    static constexpr unsigned char kTag = 0x4a;
    static constexpr std::size_t kMaxModules = 255;
    static constexpr std::size_t kMaxPartSelectors = 15;

    class CModuleDumpItem
    {
    public:
        std::uint8_t fType = 0;   // catalogue module type
        std::uint8_t fId = 0;     // unique in the area; 0 is never a module
        std::uint8_t fColumn = 0; // 7 bits used
        std::uint8_t fRow = 0;    // 7 bits used
        EModuleColor fColor = kModuleColor0;
        EModuleBandWidth fBandWidth = kControlRate;
        std::vector<std::uint8_t> fPartSelectors; // 6 bits used each
        bool fLocked = false;                     // locked against the mutator

        CModuleDumpItem() = default;
        CModuleDumpItem(std::uint8_t type, std::uint8_t id, std::uint8_t column, std::uint8_t row,
                        EModuleColor color, EModuleBandWidth bandWidth,
                        const std::vector<std::uint8_t>& partSelectors)
            : fType(type), fId(id), fColumn(column), fRow(row), fColor(color),
              fBandWidth(bandWidth), fPartSelectors(partSelectors)
        {
        }
    };

    using TList = std::list<CModuleDumpItem>;

    // Entries in list order. The record must outlive the iterator.
    class CIterator
    {
    public:
        explicit CIterator(CModuleData_11& record)
            : fList(&record.fModules), fIt(record.fModules.begin())
        {
        }
        CIterator& operator++()
        {
            ++fIt;
            return *this;
        }
        CModuleDumpItem& operator*() const { return *fIt; }
        bool IsAtEnd() const { return fIt == fList->end(); }

    private:
        TList* fList;
        TList::iterator fIt;
    };

    class CConstIterator
    {
    public:
        explicit CConstIterator(const CModuleData_11& record)
            : fList(&record.fModules), fIt(record.fModules.begin())
        {
        }
        CConstIterator& operator++()
        {
            ++fIt;
            return *this;
        }
        const CModuleDumpItem& operator*() const { return *fIt; }
        bool IsAtEnd() const { return fIt == fList->end(); }

    private:
        const TList* fList;
        TList::const_iterator fIt;
    };

    CModuleData_11() = default;
    explicit CModuleData_11(NSFile_V7::EContext context) : fContext(context) {}
    CModuleData_11(const CModuleData_11&) = default;
    CModuleData_11& operator=(const CModuleData_11&) = default;
    CModuleData_11(CModuleData_11&&) = default;
    CModuleData_11& operator=(CModuleData_11&&) = default;
    virtual ~CModuleData_11() = default;

    NSFile_V7::EContext GetContext() const { return fContext; }
    std::size_t GetNumberOfModules() const { return fModules.size(); }
    void PushBack(const CModuleDumpItem& item) { fModules.push_back(item); }

    virtual void WriteStream(CBitStream& stream) const;
    // Appends the chunk's modules to those already held.
    virtual void ReadStream(CBitStream& stream);

private:
    NSFile_V7::EContext fContext = NSFile_V7::kVoiceArea;
    TList fModules;
};
} // namespace NSFile_V11

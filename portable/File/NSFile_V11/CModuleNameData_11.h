#pragma once

#include "messages/NSFile_V7/EContext.h"
#include "messages/stream/CBitStream.h"

#include <cstdint>
#include <map>
#include <string>

namespace NSFile_V11
{
// The names of the modules of one patch area, by module id. Chunk 0x5a, twice
// per patch body: context, 6 reserved bits, a count byte, then per name the
// module id and at most 16 name bytes, with a zero byte only when shorter.
// At most 255 names are written (the count is one byte).
class CModuleNameData_11
{
public:
    static constexpr unsigned char kTag = 0x5a;
    static constexpr unsigned short kMaxNameLength = 16;
    static constexpr std::size_t kMaxNames = 255;

    using TNames = std::map<std::uint8_t, std::string>;

    // Names in ascending module id. The record must outlive the iterator.
    class CIterator
    {
    public:
        explicit CIterator(const CModuleNameData_11& record)
            : fNames(&record.fNames), fIt(record.fNames.begin())
        {
        }
        CIterator& operator++()
        {
            ++fIt;
            return *this;
        }
        std::uint8_t GetModuleID() const { return fIt->first; }
        const std::string& GetModuleName() const { return fIt->second; }
        const std::string& operator*() const { return fIt->second; }
        bool IsAtEnd() const { return fIt == fNames->end(); }

    private:
        const TNames* fNames;
        TNames::const_iterator fIt;
    };

    CModuleNameData_11() = default;
    explicit CModuleNameData_11(NSFile_V7::EContext context) : fContext(context) {}
    CModuleNameData_11(const CModuleNameData_11&) = default;
    CModuleNameData_11& operator=(const CModuleNameData_11&) = default;
    CModuleNameData_11(CModuleNameData_11&&) = default;
    CModuleNameData_11& operator=(CModuleNameData_11&&) = default;
    virtual ~CModuleNameData_11() = default;

    NSFile_V7::EContext GetContext() const { return fContext; }
    // The first name given to an id stays.
    void AddName(std::uint8_t id, const std::string& name) { fNames.emplace(id, name); }

    virtual void WriteStream(CBitStream& stream) const;
    // Adds the chunk's names; a name read replaces the id's name.
    virtual void ReadStream(CBitStream& stream);

private:
    NSFile_V7::EContext fContext = NSFile_V7::kVoiceArea;
    TNames fNames;
};
} // namespace NSFile_V11

#pragma once

#include "messages/NSFile_V7/EContext.h"
#include "messages/stream/CBitStream.h"

#include <cstddef>
#include <map>
#include <string>

namespace NSFile_V7
{
// The module names of one area of a version-7 patch. Chunk 0x5A without a
// length: the tag byte, the area bit, a 7-bit count, then per name the
// module id as a byte and the name as a string of at most 16 characters,
// followed by a zero byte when shorter. At most 127 names are written.
class CModuleNameData_7
{
public:
    static constexpr unsigned char kTag = 0x5A;
    static constexpr std::size_t kMaxNames = 127;
    static constexpr unsigned short kMaxNameLength = 16;

    using TNames = std::map<unsigned char, std::string>;

    // Names in ascending id. The record must outlive the iterator.
    class CIterator
    {
    public:
        explicit CIterator(const CModuleNameData_7& record)
            : fNames(&record.fNames), fIt(record.fNames.begin())
        {
        }
        CIterator& operator++()
        {
            ++fIt;
            return *this;
        }
        unsigned char GetModuleID() const { return fIt->first; }
        const std::string& GetModuleName() const { return fIt->second; }
        const std::string& operator*() const { return fIt->second; }
        bool IsAtEnd() const { return fIt == fNames->end(); }

    private:
        const TNames* fNames;
        TNames::const_iterator fIt;
    };

    CModuleNameData_7() = default;
    explicit CModuleNameData_7(EContext context) : fContext(context) {}
    CModuleNameData_7(const CModuleNameData_7&) = default;
    CModuleNameData_7& operator=(const CModuleNameData_7&) = default;
    virtual ~CModuleNameData_7() = default;

    EContext GetContext() const { return fContext; }
    std::size_t GetNumberOfNames() const { return fNames.size(); }
    // An id already present keeps its name.
    void AddName(unsigned char moduleId, const std::string& name)
    {
        fNames.try_emplace(moduleId, name);
    }

    virtual void WriteStream(CBitStream& stream) const;
    // Takes the area from the chunk and adds its names. A wrong tag is
    // "File corrupt.".
    virtual void ReadStream(CBitStream& stream);

private:
    EContext fContext = kVoiceArea;
    TNames fNames;
};
} // namespace NSFile_V7

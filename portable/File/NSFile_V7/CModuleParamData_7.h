#pragma once

#include "messages/NSFile_V7/EContext.h"
#include "messages/stream/CBitStream.h"

#include <cstddef>
#include <map>
#include <vector>

namespace NSFile_V7
{
// The parameter values of the modules of one area of a version-7 patch: per
// module id its type and its values. Chunk 0x4D without a length: the tag
// byte, the area bit, a 7-bit count of the modules that hold values, then
// per such module in ascending id its id and type (7 bits each) and its
// values, each in the width its maximum needs (GetNrOfBits).
//
// The number of values and their maxima come from the module catalogue;
// type 68 has two values with the maxima 127 and 1. A type the catalogue
// does not know cannot be laid out: reading or writing it is "File corrupt."
// (XFileBase kind 2). A module is written with exactly its type's number of
// values (held values beyond it are left out, missing ones written as 0,
// values above their maximum as the maximum), so that what is written reads
// back. At most 127 modules are written.
class CModuleParamData_7
{
public:
    static constexpr unsigned char kTag = 0x4D;
    static constexpr std::size_t kMaxModules = 127;

    using TValues = std::vector<unsigned char>;

    struct SModule
    {
        unsigned char fType = 0;
        TValues fValues;
    };
    using TModules = std::map<unsigned char, SModule>;

    // Modules in ascending id; Erase moves it on. The record must outlive it.
    class CIterator
    {
    public:
        explicit CIterator(CModuleParamData_7& record)
            : fMap(&record.fModules), fIt(record.fModules.begin())
        {
        }
        CIterator& operator++()
        {
            ++fIt;
            return *this;
        }
        unsigned char GetModuleID() const { return fIt->first; }
        unsigned char GetModuleType() const { return fIt->second.fType; }
        std::size_t GetParamCount() const { return fIt->second.fValues.size(); }
        // 0 for an index beyond the values.
        unsigned char GetParamValue(std::size_t index) const;
        // Nothing for an index beyond the values.
        void SetParamValue(std::size_t index, unsigned char value);
        void AppendNewParam(unsigned char value) { fIt->second.fValues.push_back(value); }
        bool IsAtEnd() const { return fIt == fMap->end(); }

    private:
        friend class CModuleParamData_7;
        TModules* fMap;
        TModules::iterator fIt;
    };

    class CConstIterator
    {
    public:
        explicit CConstIterator(const CModuleParamData_7& record)
            : fMap(&record.fModules), fIt(record.fModules.begin())
        {
        }
        CConstIterator& operator++()
        {
            ++fIt;
            return *this;
        }
        unsigned char GetModuleID() const { return fIt->first; }
        unsigned char GetModuleType() const { return fIt->second.fType; }
        std::size_t GetParamCount() const { return fIt->second.fValues.size(); }
        unsigned char GetParamValue(std::size_t index) const;
        bool IsAtEnd() const { return fIt == fMap->end(); }

    private:
        const TModules* fMap;
        TModules::const_iterator fIt;
    };

    CModuleParamData_7() = default;
    explicit CModuleParamData_7(EContext context) : fContext(context) {}
    CModuleParamData_7(const CModuleParamData_7&) = default;
    CModuleParamData_7& operator=(const CModuleParamData_7&) = default;
    virtual ~CModuleParamData_7() = default;

    EContext GetContext() const { return fContext; }
    std::size_t GetNumberOfModules() const { return fModules.size(); }
    // A module id already present keeps its entry.
    void AddParam(unsigned char moduleId, unsigned char type, const TValues& values);
    void Erase(CIterator& it) { it.fIt = fModules.erase(it.fIt); }

    // Bits a value of the maximum needs: 1 for 0 and 1, up to 7 from 64 on.
    static unsigned char GetNrOfBits(unsigned maximum);
    // Whether the chunk can hold a module of the type: a 7-bit type whose
    // values it can lay out (type 68 or a type of the catalogue).
    static bool CanHoldType(unsigned type);

    virtual void WriteStream(CBitStream& stream) const;
    // Takes the area from the chunk; a module read replaces the module's
    // entry. A wrong tag is "File corrupt.".
    virtual void ReadStream(CBitStream& stream);

private:
    EContext fContext = kVoiceArea;
    TModules fModules;
};
} // namespace NSFile_V7

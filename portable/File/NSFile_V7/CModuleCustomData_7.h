#pragma once

#include "messages/NSFile_V7/CCustomData.h"
#include "messages/NSFile_V7/EContext.h"
#include "messages/stream/CBitStream.h"

#include <cstddef>
#include <map>
#include <memory>

namespace NSFile_V7
{
// Per module of one area of a version-7 patch, a buffer of custom data; the
// record owns the buffers. Chunk 0x5B without a length: the tag byte, the
// area bit, a 7-bit count, then per module its id (7 bits), a byte count (8
// bits) and the bytes (8 bits each). At most 127 modules with at most 255
// bytes each are written.
class CModuleCustomData_7
{
public:
    static constexpr unsigned char kTag = 0x5B;
    static constexpr std::size_t kMaxModules = 127;
    static constexpr std::size_t kMaxLength = 255;

    using TBuffers = std::map<unsigned char, std::unique_ptr<CCustomData>>;

    // Modules in ascending id. The record must outlive the iterator.
    class CIterator
    {
    public:
        explicit CIterator(const CModuleCustomData_7& record)
            : fBuffers(&record.fBuffers), fIt(record.fBuffers.begin())
        {
        }
        CIterator& operator++()
        {
            ++fIt;
            return *this;
        }
        unsigned char GetModuleID() const { return fIt->first; }
        const CCustomData& GetCustomData() const { return *fIt->second; }
        std::size_t GetCustomDataSize() const { return fIt->second->GetSize(); }
        bool IsAtEnd() const { return fIt == fBuffers->end(); }

    private:
        const TBuffers* fBuffers;
        TBuffers::const_iterator fIt;
    };

    CModuleCustomData_7() = default;
    explicit CModuleCustomData_7(EContext context) : fContext(context) {}
    // Copies as operator= does.
    CModuleCustomData_7(const CModuleCustomData_7& other);
    // Drops its own buffers, takes the source's area and adds a copy of each
    // source buffer read byte by byte from its start (so an empty buffer is
    // not copied and each source buffer's read position ends at its end).
    CModuleCustomData_7& operator=(const CModuleCustomData_7& other);
    virtual ~CModuleCustomData_7() = default;

    EContext GetContext() const { return fContext; }
    std::size_t GetNumberOfModules() const { return fBuffers.size(); }
    // Keeps the buffer when it is not empty and the id is new; otherwise it is
    // dropped.
    void AddCustomData(unsigned char moduleId, std::unique_ptr<CCustomData> data);

    virtual void WriteStream(CBitStream& stream) const;
    // Takes the area from the chunk and adds its buffers. A wrong tag is
    // "File corrupt."; a buffer being filled when the stream fails is freed.
    virtual void ReadStream(CBitStream& stream);

private:
    EContext fContext = kVoiceArea;
    TBuffers fBuffers;
};
} // namespace NSFile_V7

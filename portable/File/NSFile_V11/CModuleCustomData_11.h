#pragma once

#include "messages/NSFile_V7/CCustomData.h"
#include "messages/NSFile_V7/CParamSpec.h"
#include "messages/NSFile_V7/EContext.h"
#include "messages/stream/CBitStream.h"

#include <cstdint>
#include <map>
#include <memory>

namespace NSFile_V11
{
// Per module of one patch area, a buffer of module-specific data that is not a
// parameter: items of a type byte, a length byte and that many data bytes
// (in an item of type 1 the first data byte is a parameter number). Chunk
// 0x5b, three per patch body: context, a count byte, then per module its id,
// a length byte and the bytes, all packed without alignment. At most 255
// modules with at most 255 bytes each are written (the fields are one byte).
// The record owns its buffers; copies are deep.
class CModuleCustomData_11
{
public:
    static constexpr unsigned char kTag = 0x5b;
    static constexpr std::size_t kMaxModules = 255;
    static constexpr std::size_t kMaxLength = 255;

    using TBuffers = std::map<std::uint8_t, std::unique_ptr<NSFile_V7::CCustomData>>;

    // Modules in ascending id. The record must outlive the iterator.
    class CIterator
    {
    public:
        explicit CIterator(const CModuleCustomData_11& record)
            : fBuffers(&record.fBuffers), fIt(record.fBuffers.begin())
        {
        }
        CIterator& operator++()
        {
            ++fIt;
            return *this;
        }
        std::uint8_t GetModuleID() const { return fIt->first; }
        const NSFile_V7::CCustomData& GetCustomData() const { return *fIt->second; }
        std::uint16_t GetCustomDataSize() const
        {
            return static_cast<std::uint16_t>(fIt->second->GetSize());
        }
        bool IsAtEnd() const { return fIt == fBuffers->end(); }

    private:
        const TBuffers* fBuffers;
        TBuffers::const_iterator fIt;
    };

    CModuleCustomData_11() = default;
    explicit CModuleCustomData_11(NSFile_V7::EContext context) : fContext(context) {}
    CModuleCustomData_11(const CModuleCustomData_11& other);
    CModuleCustomData_11& operator=(const CModuleCustomData_11& other);
    virtual ~CModuleCustomData_11() = default;

    NSFile_V7::EContext GetContext() const { return fContext; }
    // Keeps the buffer when it is not empty and the module has none yet;
    // otherwise it is dropped.
    void AddCustomData(std::uint8_t id, std::unique_ptr<NSFile_V7::CCustomData> data);
    void RemoveModule(std::uint8_t id) { fBuffers.erase(id); }
    // A module type lost the parameter: in the module's buffer, type-1 items
    // of that parameter go and those of higher parameters are renumbered down
    // by one. A malformed tail (an item running past the buffer's end) is
    // kept as it is.
    void RemoveParam(const NSFile_V7::CParamSpec& spec);
    // Adds a copy of each of the other record's buffers (by AddCustomData).
    void CopyMap(const CModuleCustomData_11& other);

    virtual void WriteStream(CBitStream& stream) const;
    // Adds the chunk's buffers; a buffer read replaces the module's buffer.
    virtual void ReadStream(CBitStream& stream);

private:
    NSFile_V7::EContext fContext = NSFile_V7::kVoiceArea;
    TBuffers fBuffers;
};
} // namespace NSFile_V11

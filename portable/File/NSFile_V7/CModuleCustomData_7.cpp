/*
 * Holds one byte buffer per module id and streams them as id, length and bytes. Copying and
 * reading both store through AddCustomData, which skips empty buffers and keeps the first one for
 * an id; reading therefore adds to the buffers already held.
 */
#include "portable/File/NSFile_V7/CModuleCustomData_7.h"

#include "portable/File/NSFile_V11/CStreamSizer.h"
#include "portable/File/NSFile_V7/ChunkBits.h"

#include <algorithm>

namespace NSFile_V7
{
CModuleCustomData_7::CModuleCustomData_7(const CModuleCustomData_7& other)
{
    *this = other;
}

CModuleCustomData_7& CModuleCustomData_7::operator=(const CModuleCustomData_7& other)
{
    // Without this test, self-assignment would clear the buffers it is about to copy.
    if (this != &other)
    {
        fBuffers.clear();
        fContext = other.fContext;
        for (const auto& [id, source] : other.fBuffers)
        {
            auto copy = std::make_unique<CCustomData>();
            // The bytes come out through the source's own read calls, so copying changes the read
            // state of buffers in `other` although it is const. The reset makes the copy start at
            // the first byte.
            source->ResetRWOperation();
            while (!source->IsAtEnd())
            {
                copy->WriteCustomData(source->ReadCustomUBYTE());
            }
            AddCustomData(id, std::move(copy));
        }
    }
    return *this;
}

void CModuleCustomData_7::AddCustomData(unsigned char moduleId, std::unique_ptr<CCustomData> data)
{
    if (data != nullptr && data->GetSize() != 0)
    {
        // For an id already present, try_emplace leaves the stored buffer alone, and the new one
        // is destroyed when the function returns.
        fBuffers.try_emplace(moduleId, std::move(data));
    }
}

void CModuleCustomData_7::WriteStream(CBitStream& stream) const
{
    const std::size_t count = std::min(fBuffers.size(), kMaxModules);
    stream.PutUByte(kTag);
    PutAreaBit(stream, fContext);
    stream.PutUBits(7, static_cast<unsigned char>(count));
    auto it = fBuffers.begin();
    for (std::size_t m = 0; m < count; ++m, ++it)
    {
        const auto& bytes = it->second->GetData();
        // The length field has 8 bits, so kMaxLength must not exceed 255; bytes past the limit are
        // not written.
        const std::size_t length = std::min(bytes.size(), kMaxLength);
        stream.PutUBits(7, it->first);
        stream.PutUBits(8, static_cast<unsigned char>(length));
        for (std::size_t b = 0; b < length; ++b)
        {
            stream.PutUBits(8, bytes[b]);
        }
    }
    EndChunk(stream);
}

void CModuleCustomData_7::ReadStream(CBitStream& stream)
{
    NSFile_V11::CStreamSizer::ReadTag(stream, kTag);
    fContext = GetAreaBit(stream);
    const unsigned count = stream.GetUBits(7);
    for (unsigned m = 0; m < count; ++m)
    {
        const unsigned char id = stream.GetUBits(7);
        const unsigned length = stream.GetUBits(8);
        auto data = std::make_unique<CCustomData>();
        for (unsigned b = 0; b < length; ++b)
        {
            data->WriteCustomData(stream.GetUBits(8));
        }
        // An entry of length 0 uses its 15 bits of the stream but stores nothing.
        AddCustomData(id, std::move(data));
    }
}
} // namespace NSFile_V7

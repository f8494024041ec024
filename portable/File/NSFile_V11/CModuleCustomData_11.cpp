/*
 * Keeps one byte buffer per module id, copies and stores these buffers, and edits them when a
 * module loses a parameter. The map owns each buffer through a unique_ptr, so copying a record has
 * to clone them one by one. Storage treats the bytes as opaque; only RemoveParam looks inside,
 * reading them as items of a type byte, a length byte and that many data bytes.
 */
#include "portable/File/NSFile_V11/CModuleCustomData_11.h"

#include "portable/File/CLimit.h"
#include "portable/File/NSFile_V11/CStreamSizer.h"

#include <algorithm>
#include <vector>

namespace NSFile_V11
{
namespace
{
constexpr unsigned char kParamItemType = 1;
}

CModuleCustomData_11::CModuleCustomData_11(const CModuleCustomData_11& other)
    : fContext(other.fContext)
{
    CopyMap(other);
}

CModuleCustomData_11& CModuleCustomData_11::operator=(const CModuleCustomData_11& other)
{
    // Without this test, assigning a record to itself would clear the buffers it is about to copy.
    if (this != &other)
    {
        fContext = other.fContext;
        fBuffers.clear();
        CopyMap(other);
    }
    return *this;
}

void CModuleCustomData_11::AddCustomData(std::uint8_t id,
                                         std::unique_ptr<NSFile_V7::CCustomData> data)
{
    // The first buffer for an id wins. A refused buffer is freed on return, as the function has
    // taken ownership of it.
    if (data != nullptr && data->GetSize() != 0 && !fBuffers.contains(id))
    {
        fBuffers.emplace(id, std::move(data));
    }
}

void CModuleCustomData_11::CopyMap(const CModuleCustomData_11& other)
{
    for (const auto& [id, data] : other.fBuffers)
    {
        // Going through AddCustomData means that an empty buffer, which ReadStream can store, is
        // not carried into the copy.
        AddCustomData(id, std::make_unique<NSFile_V7::CCustomData>(*data));
    }
}

void CModuleCustomData_11::RemoveParam(const NSFile_V7::CParamSpec& spec)
{
    // Only the module id and parameter number are used; the context is not compared, so the caller
    // must pick the record of the right area.
    const auto found = fBuffers.find(spec.fModuleId);
    if (found == fBuffers.end())
    {
        return;
    }
    const std::vector<unsigned char>& bytes = found->second->GetData();
    // With parameter 4 removed, the bytes 1 2 4 9 1 2 6 7 become 1 2 5 7: the first item goes, and
    // the second has its parameter lowered from 6 to 5 while its other data byte stays.
    auto rebuilt = std::make_unique<NSFile_V7::CCustomData>();
    std::size_t pos = 0;
    while (pos < bytes.size())
    {
        // An item needs its type and length bytes and all its data bytes;
        // whatever does not form one is kept unchanged.
        const bool whole = bytes.size() - pos >= 2 && bytes.size() - pos - 2 >= bytes[pos + 1];
        // The size test runs first, so the length byte exists and the subtraction cannot wrap. A
        // tail of 1 3 5 claims three data bytes but has one, so it is copied as it stands.
        if (!whole)
        {
            for (; pos < bytes.size(); ++pos)
            {
                rebuilt->WriteCustomData(bytes[pos]);
            }
            break;
        }
        const unsigned char type = bytes[pos];
        const unsigned char length = bytes[pos + 1];
        const std::size_t data = pos + 2;
        // Moved on before the test below, so that skipping an item still advances the loop.
        pos = data + length;
        if (type == kParamItemType && length >= 1 && bytes[data] == spec.fParamNumber)
        {
            continue;
        }
        rebuilt->WriteCustomData(type);
        rebuilt->WriteCustomData(length);
        for (std::size_t i = 0; i < length; ++i)
        {
            unsigned char value = bytes[data + i];
            if (i == 0 && type == kParamItemType && value > spec.fParamNumber)
            {
                --value;
            }
            rebuilt->WriteCustomData(value);
        }
    }
    // Swapped in last, because bytes is read from the old buffer until the loop ends.
    found->second = std::move(rebuilt);
}

void CModuleCustomData_11::WriteStream(CBitStream& stream) const
{
    CStreamSizer sizer = CStreamSizer::BeginWrite(stream, kTag);
    stream.PutUBits(2, static_cast<unsigned char>(fContext));
    const std::size_t count = std::min(fBuffers.size(), kMaxModules);
    stream.PutUBits(8, static_cast<unsigned char>(count));
    auto it = fBuffers.begin();
    for (std::size_t i = 0; i < count; ++i, ++it)
    {
        const std::vector<unsigned char>& bytes = it->second->GetData();
        const std::size_t length = std::min(bytes.size(), kMaxLength);
        stream.PutUBits(8, it->first);
        stream.PutUBits(8, static_cast<unsigned char>(length));
        for (std::size_t b = 0; b < length; ++b)
        {
            stream.PutUBits(8, bytes[b]);
        }
    }
    sizer.WriteSizeAtTag();
}

void CModuleCustomData_11::ReadStream(CBitStream& stream)
{
    CStreamSizer sizer = CStreamSizer::BeginRead(stream, kTag);
    fContext = static_cast<NSFile_V7::EContext>(CLimit::Clamp(stream.GetUBits(2), 2));
    const unsigned count = stream.GetUBits(8);
    // Each module needs at least 16 bits, for its id and length; the data bytes are checked per
    // module once the length is known.
    sizer.CheckFits(count, 16);
    for (unsigned i = 0; i < count; ++i)
    {
        const std::uint8_t id = stream.GetUBits(8);
        const unsigned length = stream.GetUBits(8);
        sizer.CheckFits(length, 8);
        auto data = std::make_unique<NSFile_V7::CCustomData>();
        for (unsigned b = 0; b < length; ++b)
        {
            data->WriteCustomData(stream.GetUBits(8));
        }
        // Replaces a buffer already held for the id, unlike AddCustomData, so the last of several
        // wins; ids the chunk does not list keep theirs.
        fBuffers[id] = std::move(data);
    }
    sizer.VerifySize();
}
} // namespace NSFile_V11

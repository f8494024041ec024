/*
 * Stores the controller assignments as a chunk and renumbers them when a module loses a parameter.
 * Entries that come from a stream pass through AddCtrl and so obey the one-to-one rule, while
 * RemoveParam puts its own entries back without that test. The reader refuses a bad count before
 * it changes the map.
 */
#include "portable/File/NSFile_V11/CCtrlMapData_11.h"

#include "portable/File/CLimit.h"
#include "portable/File/NSFile_V11/CStreamSizer.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace NSFile_V11
{
namespace
{
constexpr std::uint64_t kEntryBits = 7 + 2 + 8 + 7;
// The count field has 7 bits.
constexpr std::size_t kMaxWritten = 127;
} // namespace

void CCtrlMapData_11::RemoveParam(const NSFile_V7::CParamSpec& spec)
{
    // A key cannot be changed inside the map, so higher entries are taken out, lowered and put
    // back after the walk. With parameters 2, 4 and 5 assigned, removing 4 leaves 2 alone, drops 4
    // and gives 5's controller to 4.
    std::vector<std::pair<NSFile_V7::CParamSpec, unsigned char>> lowered;
    for (auto it = begin(); it != end();)
    {
        const NSFile_V7::CParamSpec& param = it->first;
        if (param.fContext != spec.fContext || param.fModuleId != spec.fModuleId ||
            param.fParamNumber < spec.fParamNumber)
        {
            ++it;
            continue;
        }
        if (param.fParamNumber > spec.fParamNumber)
        {
            // A copy, because param refers to the entry erased below. The number is greater than
            // the removed one, so at least 1, and cannot wrap.
            NSFile_V7::CParamSpec moved = param;
            --moved.fParamNumber;
            lowered.emplace_back(moved, it->second);
        }
        it = erase(it);
    }
    // Put back directly: the controllers were this map's already.
    for (const auto& [spec2, ctrl] : lowered)
    {
        emplace(spec2, ctrl);
    }
}

void CCtrlMapData_11::WriteStream(CBitStream& stream) const
{
    CStreamSizer sizer = CStreamSizer::BeginWrite(stream, kTag);
    const std::size_t count = std::min(size(), kMaxWritten);
    stream.PutUBits(7, static_cast<unsigned char>(count));
    auto it = begin();
    for (std::size_t i = 0; i < count; ++i, ++it)
    {
        stream.PutUBits(7, it->second);
        stream.PutUBits(2, static_cast<unsigned char>(it->first.fContext));
        stream.PutUBits(8, it->first.fModuleId);
        stream.PutUBits(7, it->first.fParamNumber);
    }
    sizer.WriteSizeAtTag();
}

void CCtrlMapData_11::ReadStream(CBitStream& stream)
{
    CStreamSizer sizer = CStreamSizer::BeginRead(stream, kTag);
    const unsigned count = stream.GetUBits(7);
    if (count > kNumberOfControllers)
    {
        CStreamSizer::ThrowCorrupt();
    }
    sizer.CheckFits(count, kEntryBits);
    for (unsigned i = 0; i < count; ++i)
    {
        const unsigned char ctrl = stream.GetUBits(7);
        NSFile_V7::CParamSpec spec;
        spec.fContext = static_cast<NSFile_V7::EContext>(CLimit::Clamp(stream.GetUBits(2), 2));
        spec.fModuleId = stream.GetUBits(8);
        spec.fParamNumber = stream.GetUBits(7);
        // The result is ignored: an entry whose controller or parameter is already taken is
        // dropped, so the earlier one wins, including one held before the read.
        AddCtrl(spec, ctrl);
    }
    sizer.VerifySize();
}
} // namespace NSFile_V11

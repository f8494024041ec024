/*
 * Writes and reads the module names of one patch area as one tagged chunk, with both methods
 * following the same field order between the sizer's begin and end calls.
 */
#include "portable/File/NSFile_V11/CModuleNameData_11.h"

#include "portable/File/CLimit.h"
#include "portable/File/NSFile_V11/CStreamSizer.h"

#include <algorithm>

namespace NSFile_V11
{
void CModuleNameData_11::WriteStream(CBitStream& stream) const
{
    CStreamSizer sizer = CStreamSizer::BeginWrite(stream, kTag);
    stream.PutUBits(2, static_cast<unsigned char>(fContext));
    // With the 2-bit context this fills 8 bits; ReadStream skips the same six.
    stream.ZeroPad(6);
    // The map can hold 256 ids, one more than the count byte can tell; id 255 is then left out.
    const std::size_t count = std::min(fNames.size(), kMaxNames);
    stream.PutUBits(8, static_cast<unsigned char>(count));
    auto it = fNames.begin();
    for (std::size_t i = 0; i < count; ++i, ++it)
    {
        stream.PutUByte(it->first);
        stream.PutString(it->second, kMaxNameLength);
    }
    sizer.WriteSizeAtTag();
}

void CModuleNameData_11::ReadStream(CBitStream& stream)
{
    CStreamSizer sizer = CStreamSizer::BeginRead(stream, kTag);
    fContext = static_cast<NSFile_V7::EContext>(CLimit::Clamp(stream.GetUBits(2), 2));
    stream.SkipBits(6);
    const unsigned count = stream.GetUBits(8);
    // An entry is at least its id and one name byte.
    sizer.CheckFits(count, 16);
    for (unsigned i = 0; i < count; ++i)
    {
        const std::uint8_t id = stream.GetUByte();
        fNames[id] = stream.GetString(kMaxNameLength);
    }
    sizer.VerifySize();
}
} // namespace NSFile_V11

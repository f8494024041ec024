/*
 * Stores the text behind a tag and a byte count, without the sizer's closing check.
 */
#include "portable/File/NSFile_V11/CTextpadData_11.h"

#include "portable/File/NSFile_V11/CStreamSizer.h"

#include <algorithm>

namespace NSFile_V11
{
void CTextpadData_11::WriteStream(CBitStream& stream) const
{
    // The cap matters after ReadStream, which accepts longer texts: 3000 bytes read are written
    // back as 1024.
    const auto length = static_cast<unsigned short>(std::min(fText.size(), kMaxLength));
    stream.PutUByte(kTag);
    stream.PutUWord(length);
    stream.PutStringFixLength(fText, length);
}

void CTextpadData_11::ReadStream(CBitStream& stream)
{
    CStreamSizer::ReadTag(stream, kTag);
    const unsigned short length = stream.GetUWord();
    if (stream.GetPos() / 8 + length > stream.GetSize())
    {
        CStreamSizer::ThrowCorrupt();
    }
    fText = stream.GetString(length);
}
} // namespace NSFile_V11

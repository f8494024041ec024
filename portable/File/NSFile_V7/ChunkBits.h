#pragma once

#include "messages/NSFile_V7/EContext.h"
#include "messages/stream/CBitStream.h"

namespace NSFile_V7
{
// The area bit of the version-7 chunks: 1 for the voice area, 0 for any
// other, so that the patch settings read back as the FX area.
inline void PutAreaBit(CBitStream& stream, EContext context)
{
    stream.PutBit(context == kVoiceArea);
}

inline EContext GetAreaBit(CBitStream& stream)
{
    return stream.GetBit() ? kVoiceArea : kFXArea;
}

// Zero-fills the rest of the chunk's last byte, so that the bytes written do
// not depend on what the buffer held; the next chunk's tag would start on
// the next byte anyway.
inline void EndChunk(CBitStream& stream)
{
    stream.ZeroPadToByteBoundary();
}

// A 2-bit context; 3 reads as the patch settings (counted in
// CLimit::gLimitCnt).
EContext GetContext2(CBitStream& stream);
} // namespace NSFile_V7

#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// A queue of byte messages between one writer and one reader on different
// threads, over data they share: each side owns its position, and the byte
// count changes only through AddAtomic. Messages are a 16-bit big-endian
// length and the bytes, wrapping at the buffer's end.
namespace NSVostrane
{

// The shared data; its owner sets the buffer (not owned here) and the size,
// and clears the rest.
struct TSyncedFIFOData
{
    long fReadPos = 0;
    long fByteCount = 0;
    long fWritePos = 0;
    u8* fBuffer = nullptr;
    long fSize = 0;
};

class CABCSyncedFIFO
{
public:
    long GetBytesInBufferCount() const;
    // The longest message: the size less the length word.
    long GetMaximumMessageSize() const { return fData->fSize - 2; }
    TSyncedFIFOData* GetSyncedFIFODataPtr() const { return fData; }

protected:
    explicit CABCSyncedFIFO(TSyncedFIFOData* data) : fData(data) {}
    ~CABCSyncedFIFO() = default;

    void CopyIn(long at, const u8* bytes, long n);
    void CopyOut(long at, u8* out, long n) const;

    TSyncedFIFOData* fData;
};

} // namespace NSVostrane

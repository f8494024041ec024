/*
 * Queues messages in a ring as a two-byte length, high byte first, then the bytes; positions wrap
 * at fSize.
 */
#include "Vostrane/Core/concurrency/CSyncedFIFOWriter.h"

#include "Vostrane/Core/concurrency/Atomics.h"

namespace NSVostrane
{

bool CSyncedFIFOWriter::DoesMessageFit(long n) const
{
    return n >= 0 && n <= 0xFFFF && fData->fSize - GetBytesInBufferCount() >= n + 2;
}

bool CSyncedFIFOWriter::WriteMessage(long n, const u8* bytes)
{
    if (!DoesMessageFit(n))
        return false;
    const u8 length[2] = {static_cast<u8>(n >> 8), static_cast<u8>(n)};
    CopyIn(fData->fWritePos, length, 2);
    CopyIn((fData->fWritePos + 2) % fData->fSize, bytes, n);
    fData->fWritePos = (fData->fWritePos + 2 + n) % fData->fSize;
    // Raised last, so the reader counts no bytes that are not yet copied in.
    AddAtomic(&fData->fByteCount, n + 2);
    return true;
}

} // namespace NSVostrane

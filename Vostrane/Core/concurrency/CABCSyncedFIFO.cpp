/*
 * Copies runs of bytes into and out of the shared ring buffer, splitting them at its end. Neither
 * copy moves a position or changes the byte count, so that is left to the caller.
 */
#include "Vostrane/Core/concurrency/CABCSyncedFIFO.h"

#include "Vostrane/Core/concurrency/Atomics.h"

#include <algorithm>
#include <cstring>

namespace NSVostrane
{

long CABCSyncedFIFO::GetBytesInBufferCount() const
{
    return AtomicGet(&fData->fByteCount);
}

void CABCSyncedFIFO::CopyIn(long at, const u8* bytes, long n)
{
    for (long done = 0; done < n;)
    {
        // With size 10, at 8 and n 5, this copies 2 bytes at 8, then 3 at 0.
        const long piece = std::min(n - done, fData->fSize - at);
        std::memcpy(fData->fBuffer + at, bytes + done, static_cast<std::size_t>(piece));
        done += piece;
        at = (at + piece) % fData->fSize;
    }
}

void CABCSyncedFIFO::CopyOut(long at, u8* out, long n) const
{
    for (long done = 0; done < n;)
    {
        const long piece = std::min(n - done, fData->fSize - at);
        std::memcpy(out + done, fData->fBuffer + at, static_cast<std::size_t>(piece));
        done += piece;
        at = (at + piece) % fData->fSize;
    }
}

} // namespace NSVostrane

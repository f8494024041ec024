/*
 * Takes the oldest message off the shared queue, or answers 0 when not even a length word is held.
 */
#include "Vostrane/Core/concurrency/CSyncedFIFOReader.h"

#include "Vostrane/Core/concurrency/Atomics.h"
#include "Vostrane/Core/support/Exceptions.h"

namespace NSVostrane
{

long CSyncedFIFOReader::ReadMessage(u8* out)
{
    const long count = GetBytesInBufferCount();
    if (count < 2)
        return 0;
    u8 lengthBytes[2];
    CopyOut(fData->fReadPos, lengthBytes, 2);
    const long length = static_cast<long>(lengthBytes[0] << 8 | lengthBytes[1]);
    if (length + 2 > count)
        throw XBase();
    CopyOut((fData->fReadPos + 2) % fData->fSize, out, length);
    fData->fReadPos = (fData->fReadPos + 2 + length) % fData->fSize;
    // The count drops last: a lower count tells the writer that the space is free, so these bytes
    // must be copied out by then.
    AddAtomic(&fData->fByteCount, -(length + 2));
    return length;
}

} // namespace NSVostrane

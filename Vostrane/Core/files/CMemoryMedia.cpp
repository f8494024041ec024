/*
 * Serves reads and writes as copies from and to one fixed block, owned or borrowed, through the
 * same fBuffer pointer. Both transfers ask Fits first, so a refused one changes neither the
 * position nor the block.
 */
#include "Vostrane/Core/files/CMemoryMedia.h"

#include "Vostrane/Core/support/Exceptions.h"

#include <cstring>
#include <new>

namespace NSVostrane
{

CMemoryMedia::CMemoryMedia(TMediaPos size)
{
    if (size < 0)
        throw std::bad_alloc();
    fOwned.reset(new u8[static_cast<std::size_t>(size == 0 ? 1 : size)]);
    fBuffer = fOwned.get();
    fBufferSize = size;
}

CMemoryMedia::CMemoryMedia(TMediaPos size, u8* buffer)
    : fBufferSize(size < 0 || buffer == nullptr ? 0 : size), fBuffer(buffer)
{
}

CMemoryMedia::CMemoryMedia(CMedia* source) : CMemoryMedia(source->GetSize())
{
    source->Read(fBufferSize, fBuffer);
}

bool CMemoryMedia::Fits(TMediaPos count) const
{
    // The position is checked first, so the subtraction cannot overflow as fPos + count could.
    // With size 10 and position 8, a count of 2 fits and 3 does not.
    return count >= 0 && fPos >= 0 && fPos <= fBufferSize && count <= fBufferSize - fPos;
}

void CMemoryMedia::Read(TMediaPos count, void* buffer)
{
    if (!Fits(count))
        throw XRead();
    if (count > 0)
        std::memcpy(buffer, fBuffer + fPos, static_cast<std::size_t>(count));
    fPos += count;
}

void CMemoryMedia::Write(TMediaPos count, const void* buffer)
{
    if (!Fits(count))
        throw XWrite();
    if (count > 0)
        std::memcpy(fBuffer + fPos, buffer, static_cast<std::size_t>(count));
    fPos += count;
}

} // namespace NSVostrane

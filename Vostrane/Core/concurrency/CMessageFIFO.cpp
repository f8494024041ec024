/*
 * Queues messages in a ring buffer, where fCount tells full from empty, since the read and write
 * positions are equal in both cases. Write checks the room for a whole message before Put stores
 * its length and bytes, so no partial message is queued. Read moves the read position only after
 * the copy. ReadBuffer and SetBuffer carry the raw contents out and in.
 */
#include "Vostrane/Core/concurrency/CMessageFIFO.h"

#include "Vostrane/Core/support/Exceptions.h"

#include <algorithm>
#include <cstring>

namespace NSVostrane
{

namespace
{
constexpr u32 kLengthSize = 2;
} // namespace

CMessageFIFO::CMessageFIFO(u32 size) : fSize(size), fBuffer(std::make_unique<u8[]>(size)) {}

bool CMessageFIFO::DoesMessageFit(u32 n) const
{
    // The length limit is tested first, so the sum cannot wrap. With size 16 and 10 bytes held, a
    // message of 4 fits and one of 5 does not.
    return n <= kMaxMessageSize && fSize - fCount >= n + kLengthSize;
}

void CMessageFIFO::Put(const u8* bytes, u32 n)
{
    for (u32 done = 0; done < n;)
    {
        const u32 piece = std::min(n - done, fSize - fWritePos);
        std::memcpy(fBuffer.get() + fWritePos, bytes + done, piece);
        done += piece;
        fWritePos = (fWritePos + piece) % fSize;
    }
    fCount += n;
}

// Works from a position passed by value, so GetNextSize can look at the length without using it
// up.
void CMessageFIFO::Get(u32 from, u8* out, u32 n) const
{
    for (u32 done = 0; done < n;)
    {
        const u32 piece = std::min(n - done, fSize - from);
        std::memcpy(out + done, fBuffer.get() + from, piece);
        done += piece;
        from = (from + piece) % fSize;
    }
}

CMessageFIFO::EResult CMessageFIFO::Write(const u8* bytes, u32 n)
{
    if (!DoesMessageFit(n))
        return kNoRoom;
    const u8 length[kLengthSize] = {static_cast<u8>(n >> 8), static_cast<u8>(n)};
    Put(length, kLengthSize);
    Put(bytes, n);
    return kDone;
}

CMessageFIFO::EResult CMessageFIFO::GetNextSize(u32* n) const
{
    if (fCount < kLengthSize)
        return kEmpty;
    u8 length[kLengthSize];
    Get(fReadPos, length, kLengthSize);
    *n = static_cast<u32>(length[0] << 8 | length[1]);
    return kDone;
}

CMessageFIFO::EResult CMessageFIFO::Read(u8* out, u32 max, u32* n)
{
    u32 length = 0;
    if (GetNextSize(&length) == kEmpty)
    {
        *n = 0;
        return kEmpty;
    }
    if (length > max || length + kLengthSize > fCount)
        throw XBase();
    Get((fReadPos + kLengthSize) % fSize, out, length);
    fReadPos = (fReadPos + kLengthSize + length) % fSize;
    fCount -= kLengthSize + length;
    *n = length;
    return kDone;
}

void CMessageFIFO::ReadBuffer(u8* out)
{
    Get(fReadPos, out, fCount);
    Purge();
}

void CMessageFIFO::Purge()
{
    fReadPos = 0;
    fWritePos = 0;
    fCount = 0;
}

void CMessageFIFO::SetBuffer(const u8* bytes, u32 n)
{
    n = std::min(n, fSize);
    std::memcpy(fBuffer.get(), bytes, n);
    fReadPos = 0;
    // A full buffer puts the write position back at 0, as the modulo in Put would.
    fWritePos = n == fSize ? 0 : n;
    fCount = n;
}

} // namespace NSVostrane

/*
 * Passes bytes from one writer thread to one reader thread through a fixed ring without a lock.
 * EnqueueData and DequeueData split a copy that crosses the end of the storage and publish their
 * own counter last. A push that does not fit sets the overrun flag, which turns away further
 * pushes until Flush or Reset clears it.
 */
#include "portable/Port/CCircularBuffer.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr std::uint32_t kIndexMask = CCircularBuffer::kCapacity - 1;
static_assert((CCircularBuffer::kCapacity & kIndexMask) == 0, "capacity is a power of two");
} // namespace

CCircularBuffer::CCircularBuffer(std::uint32_t counterStart)
    : fCounterStart(counterStart), fWriteCounter(counterStart), fReadCounter(counterStart)
{
}

bool CCircularBuffer::EnqueueData(const std::uint8_t* data, std::uint32_t n)
{
    if (fOverRun.load(std::memory_order_acquire))
        return false;
    const std::uint32_t written = fWriteCounter.load(std::memory_order_relaxed);
    // Unsigned subtraction holds across the wrap: written 5 and read 0xFFFFFFFB give 10 bytes
    // held.
    const std::uint32_t held = written - fReadCounter.load(std::memory_order_acquire);
    if (n > kCapacity - held)
    {
        fOverRun.store(true, std::memory_order_release);
        return false;
    }
    const std::uint32_t index = written & kIndexMask;
    // With index 0x3FFFC and n 10, first is 4 and the other 6 bytes go to the start of the
    // storage.
    const std::uint32_t first = std::min(n, kCapacity - index);
    if (first > 0)
        std::memcpy(fData.data() + index, data, first);
    if (n > first)
        std::memcpy(fData.data(), data + first, n - first);
    fWriteCounter.store(written + n, std::memory_order_release);
    return true;
}

void CCircularBuffer::DequeueData(std::uint8_t* out, std::uint32_t n)
{
    const std::uint32_t read = fReadCounter.load(std::memory_order_relaxed);
    const std::uint32_t index = read & kIndexMask;
    const std::uint32_t first = std::min(n, kCapacity - index);
    if (first > 0)
        std::memcpy(out, fData.data() + index, first);
    if (n > first)
        std::memcpy(out + first, fData.data(), n - first);
    // Stored after the copy, because it gives the room back to the writer, which may overwrite it
    // at once.
    fReadCounter.store(read + n, std::memory_order_release);
}

std::uint32_t CCircularBuffer::BytesAvailable() const
{
    // Read counter first: the write counter only grows, so the difference
    // never exceeds what the writer has published.
    const std::uint32_t read = fReadCounter.load(std::memory_order_acquire);
    return fWriteCounter.load(std::memory_order_acquire) - read;
}

bool CCircularBuffer::HasData() const
{
    return !IsOverRun() && BytesAvailable() > 0;
}

void CCircularBuffer::Flush()
{
    fReadCounter.store(fWriteCounter.load(std::memory_order_acquire), std::memory_order_release);
    // Cleared last, so a writer that sees the flag down also sees the freed room.
    fOverRun.store(false, std::memory_order_release);
}

void CCircularBuffer::Reset()
{
    fWriteCounter.store(fCounterStart, std::memory_order_relaxed);
    fReadCounter.store(fCounterStart, std::memory_order_relaxed);
    fOverRun.store(false, std::memory_order_relaxed);
}

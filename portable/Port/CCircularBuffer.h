#pragma once

#include <array>
#include <atomic>
#include <cstdint>

// The lock-free ring between one writer (a device's receive task) and one
// reader (the main thread). The writer appends whole blocks; the reader takes
// bytes out. Each side advances only its own counter, and a counter is
// published (release) only after the bytes it covers are in place, so the
// reader never sees a block before its bytes are complete.
//
// The counters count every byte ever written or read and may wrap at 2^32:
// only their difference is used. The storage index of a counter is the
// counter modulo the capacity (2^32 is a multiple of the capacity).
class CCircularBuffer
{
public:
    static constexpr std::uint32_t kCapacity = 0x40000; // 262,144 bytes

    CCircularBuffer() : CCircularBuffer(0) {}
    CCircularBuffer(const CCircularBuffer&) = delete;
    CCircularBuffer& operator=(const CCircularBuffer&) = delete;

    // Writer side. Appends the n bytes as one piece, or nothing: when they do
    // not fit, the overrun flag is set and stays set (every later push is
    // refused) until the reader flushes. Returns false when the bytes were
    // refused (now or because of an earlier overrun). Never allocates.
    bool EnqueueData(const std::uint8_t* data, std::uint32_t n);

    // Reader side. Copies n bytes out; the caller has checked that at least n
    // bytes are held (BytesAvailable).
    void DequeueData(std::uint8_t* out, std::uint32_t n);

    // Reader side (also safe from the writer, which then sees a lower bound
    // of the free room). Bytes held: write counter - read counter.
    std::uint32_t BytesAvailable() const;

    // Reader side: at least one byte held and no overrun.
    bool HasData() const;

    // Either side.
    bool IsOverRun() const { return fOverRun.load(std::memory_order_acquire); }

    // Reader side only; the writer may go on pushing meanwhile. Drops
    // everything held (read counter := write counter) and then hands the
    // overrun flag back to the writer cleared. A push that overlaps the flush
    // either lands after it (and is kept), or is decided against the ring's
    // state before the flush (and is dropped as part of what was flushed, its
    // refusal reported through the flag or the push's result); no block is
    // ever torn.
    void Flush();

    // Neither side running (no writer has started, or it has stopped): the
    // ring as it was made, empty, not overrun, both counters back at their
    // start, so that the next block is stored where a new ring's would be.
    // The bytes stay as they are: none is read before it is written again.
    void Reset();

protected:
    // Both counters start at counterStart. Only their difference is used,
    // so every start behaves the same; tests start near the 32-bit wrap.
    explicit CCircularBuffer(std::uint32_t counterStart);

private:
    std::array<std::uint8_t, kCapacity> fData{};
    const std::uint32_t fCounterStart;
    std::atomic<std::uint32_t> fWriteCounter; // writer's; published with release
    std::atomic<std::uint32_t> fReadCounter;  // reader's; published with release
    std::atomic<bool> fOverRun{false};        // set by the writer, cleared by Flush
};

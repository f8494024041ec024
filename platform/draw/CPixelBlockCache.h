#pragma once

#include "platform/draw/CPixelBlock.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace NSPlatform
{

// Keeps the memory of recently freed large pixel blocks for the next block
// that fits. A window's surface is megabytes, and it is made anew at each
// opening and resize: memory fresh from the system costs a page fault for
// each page at its first write, far more than the pixels' own writes, while
// a block kept here is already mapped. Blocks below kLeastBytes come and go
// through the allocator. The cache holds at most `maxBlocks` blocks and
// `maxBytes` bytes; past either, the block freed longest ago goes first.
// Any thread.
class CPixelBlockCache
{
public:
    static constexpr std::size_t kLeastBytes = 256 * 1024;

    CPixelBlockCache(std::size_t maxBlocks, std::size_t maxBytes);
    CPixelBlockCache(const CPixelBlockCache&) = delete;
    CPixelBlockCache& operator=(const CPixelBlockCache&) = delete;

    // A block of `bytes` bytes, zero-filled when `zeroed`, otherwise with
    // unspecified contents. A kept block serves when it holds at least
    // `bytes` and at most twice that (the smallest such); otherwise the block
    // is new. The block gives its memory back here when it goes, so the
    // cache must outlive it.
    CPixelBlock Take(std::size_t bytes, bool zeroed);

    std::size_t HeldBlocks() const;
    std::size_t HeldBytes() const;

    // The cache of the process's surfaces: 4 blocks, 16 MiB; never destroyed,
    // so that a surface that outlives static destruction can still go.
    static CPixelBlockCache& Shared();

private:
    friend class CPixelBlock;
    struct SHeld
    {
        std::unique_ptr<std::uint8_t[]> fMemory;
        std::size_t fCapacity;
    };
    void Give(std::unique_ptr<std::uint8_t[]> memory, std::size_t capacity);

    const std::size_t fMaxBlocks;
    const std::size_t fMaxBytes;
    mutable std::mutex fLock;
    std::vector<SHeld> fHeld; // the longest-kept first
    std::size_t fHeldBytes = 0;
};

} // namespace NSPlatform

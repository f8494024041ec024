/*
 * Hands out pixel memory, reusing large blocks that were given back. Take looks for the best fit
 * among the held blocks and otherwise allocates; when the block goes, its memory comes back
 * through Give, which drops the oldest blocks until both limits hold. The lock guards the list and
 * its byte count, which must change together.
 */
#include "platform/draw/CPixelBlockCache.h"

#include <cstring>
#include <utility>

namespace NSPlatform
{

// One place more than the limit, because Give appends the new block before it drops old ones.
CPixelBlockCache::CPixelBlockCache(std::size_t maxBlocks, std::size_t maxBytes)
    : fMaxBlocks(maxBlocks), fMaxBytes(maxBytes)
{
    // Giving a block back never allocates, so a block's destructor cannot
    // fail.
    fHeld.reserve(maxBlocks + 1);
}

CPixelBlock CPixelBlockCache::Take(std::size_t bytes, bool zeroed)
{
    if (bytes >= kLeastBytes)
    {
        std::unique_ptr<std::uint8_t[]> kept;
        std::size_t capacity = 0;
        {
            const std::lock_guard held(fLock);
            auto best = fHeld.end();
            // Halving the capacity avoids the overflow that doubling `bytes` could cause. A
            // request for 300 KB may take a block of 512 KB (half is 256) but not one of 700 KB
            // (half is 350).
            for (auto it = fHeld.begin(); it != fHeld.end(); ++it)
                if (it->fCapacity >= bytes && it->fCapacity / 2 <= bytes &&
                    (best == fHeld.end() || it->fCapacity < best->fCapacity))
                    best = it;
            if (best != fHeld.end())
            {
                kept = std::move(best->fMemory);
                capacity = best->fCapacity;
                fHeldBytes -= capacity;
                fHeld.erase(best);
            }
        }
        if (kept)
        {
            // Done after the lock is released, so other threads don't wait for the clearing. Only
            // the bytes asked for are cleared, not the rest of the capacity.
            if (zeroed)
                std::memset(kept.get(), 0, bytes);
            return CPixelBlock(std::move(kept), bytes, capacity, this);
        }
    }
    // Zeroed with one memset rather than by value-initialising the array,
    // which a build with sanitizers or without optimisation performs byte
    // by byte, checking each: megabytes of pixels for a window's surface.
    auto memory = std::make_unique_for_overwrite<std::uint8_t[]>(bytes);
    if (zeroed)
        std::memset(memory.get(), 0, bytes);
    CPixelBlockCache* home = bytes >= kLeastBytes ? this : nullptr;
    return CPixelBlock(std::move(memory), bytes, bytes, home);
}

void CPixelBlockCache::Give(std::unique_ptr<std::uint8_t[]> memory, std::size_t capacity)
{
    const std::lock_guard held(fLock);
    // The memory is freed here, as the parameter that owns it goes out of scope.
    if (fMaxBlocks == 0 || capacity > fMaxBytes)
        return;
    fHeld.push_back(SHeld{std::move(memory), capacity});
    fHeldBytes += capacity;
    // The new block is last and fits both limits by itself, so the loop ends before reaching it.
    while (fHeld.size() > fMaxBlocks || fHeldBytes > fMaxBytes)
    {
        fHeldBytes -= fHeld.front().fCapacity;
        fHeld.erase(fHeld.begin());
    }
}

std::size_t CPixelBlockCache::HeldBlocks() const
{
    const std::lock_guard held(fLock);
    return fHeld.size();
}

std::size_t CPixelBlockCache::HeldBytes() const
{
    const std::lock_guard held(fLock);
    return fHeldBytes;
}

CPixelBlockCache& CPixelBlockCache::Shared()
{
    static CPixelBlockCache* const shared = new CPixelBlockCache(4, 16 * 1024 * 1024);
    return *shared;
}

} // namespace NSPlatform

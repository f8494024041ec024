/*
 * Moves the ownership of pixel memory between blocks and, at the end, back to the cache or the
 * allocator. Destruction and move assignment both go through Release, which leaves the block
 * empty.
 */
#include "platform/draw/CPixelBlock.h"

#include "platform/draw/CPixelBlockCache.h"

#include <utility>

namespace NSPlatform
{

CPixelBlock::CPixelBlock(std::unique_ptr<std::uint8_t[]> memory, std::size_t size,
                         std::size_t capacity, CPixelBlockCache* home)
    : fMemory(std::move(memory)), fSize(size), fCapacity(capacity), fHome(home)
{
}

// The source is left with no memory, so its destructor gives nothing back.
CPixelBlock::CPixelBlock(CPixelBlock&& other) noexcept
    : fMemory(std::move(other.fMemory)), fSize(std::exchange(other.fSize, 0)),
      fCapacity(std::exchange(other.fCapacity, 0)), fHome(std::exchange(other.fHome, nullptr))
{
}

CPixelBlock& CPixelBlock::operator=(CPixelBlock&& other) noexcept
{
    if (this != &other)
    {
        // The old memory must go home before the members that describe it are overwritten.
        Release();
        fMemory = std::move(other.fMemory);
        fSize = std::exchange(other.fSize, 0);
        fCapacity = std::exchange(other.fCapacity, 0);
        fHome = std::exchange(other.fHome, nullptr);
    }
    return *this;
}

CPixelBlock::~CPixelBlock()
{
    Release();
}

void CPixelBlock::Release() noexcept
{
    // Passes the capacity, not the size: a reused block may be larger than what was asked for.
    if (fMemory && fHome != nullptr)
        fHome->Give(std::move(fMemory), fCapacity);
    fMemory.reset();
    fSize = 0;
    fCapacity = 0;
    fHome = nullptr;
}

} // namespace NSPlatform

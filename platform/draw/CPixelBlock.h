#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace NSPlatform
{

class CPixelBlockCache;

// The memory of a surface's pixels: owns it, and when it goes hands a large
// block back to the cache it came from. Movable, not copyable.
class CPixelBlock
{
public:
    CPixelBlock() = default;
    CPixelBlock(CPixelBlock&& other) noexcept;
    CPixelBlock& operator=(CPixelBlock&& other) noexcept;
    CPixelBlock(const CPixelBlock&) = delete;
    CPixelBlock& operator=(const CPixelBlock&) = delete;
    ~CPixelBlock();

    std::uint8_t* Data() const { return fMemory.get(); }
    // The bytes asked for; the memory may hold more.
    std::size_t Size() const { return fSize; }

private:
    friend class CPixelBlockCache;
    CPixelBlock(std::unique_ptr<std::uint8_t[]> memory, std::size_t size, std::size_t capacity,
                CPixelBlockCache* home);
    void Release() noexcept;

    std::unique_ptr<std::uint8_t[]> fMemory;
    std::size_t fSize = 0;
    std::size_t fCapacity = 0;
    CPixelBlockCache* fHome = nullptr; // none: the memory goes to the allocator
};

} // namespace NSPlatform

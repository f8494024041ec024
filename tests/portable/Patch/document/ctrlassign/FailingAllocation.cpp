#include "tests/portable/Patch/document/ctrlassign/FailingAllocation.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

namespace
{
// Written only by the arming thread while the hook is disarmed; read by
// every allocation once gArmed is seen set.
std::atomic<bool> gArmed{false};
std::thread::id gThread;
std::size_t gCountdown = 0;
bool gFailed = false;

void* Allocate(std::size_t size)
{
    if (gArmed.load(std::memory_order_acquire) && std::this_thread::get_id() == gThread)
    {
        if (gCountdown == 0)
        {
            gArmed.store(false, std::memory_order_release);
            gFailed = true;
            throw std::bad_alloc();
        }
        --gCountdown;
    }
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr)
        throw std::bad_alloc();
    return block;
}

void* AllocateOrNull(std::size_t size) noexcept
{
    try
    {
        return Allocate(size);
    }
    catch (std::bad_alloc const&)
    {
        return nullptr;
    }
}
} // namespace

namespace NSFailingAllocation
{
void FailAt(std::size_t n)
{
    gArmed.store(false, std::memory_order_release);
    gThread = std::this_thread::get_id();
    gCountdown = n;
    gFailed = false;
    gArmed.store(true, std::memory_order_release);
}

bool Disarm()
{
    gArmed.store(false, std::memory_order_release);
    return gFailed;
}
} // namespace NSFailingAllocation

// Every form that takes plain (not over-aligned) memory, with the matching
// releases: a block is always made by malloc and given back by free.
void* operator new(std::size_t size)
{
    return Allocate(size);
}

void* operator new[](std::size_t size)
{
    return Allocate(size);
}

void* operator new(std::size_t size, std::nothrow_t const&) noexcept
{
    return AllocateOrNull(size);
}

void* operator new[](std::size_t size, std::nothrow_t const&) noexcept
{
    return AllocateOrNull(size);
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete[](void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::nothrow_t const&) noexcept
{
    std::free(block);
}

void operator delete[](void* block, std::nothrow_t const&) noexcept
{
    std::free(block);
}

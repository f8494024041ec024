// The replaced allocation functions of a test binary; see
// FailingAllocation.h. The non-throwing forms share the heap and never fail
// on purpose; the aligned forms are left as the library has them.

#include "tests/support/FailingAllocation.h"

#include <cstdlib>
#include <new>

namespace NSFailingAllocation
{
thread_local long gFailIn = 0;
thread_local bool gFailed = false;
thread_local long gCount = 0;
thread_local void (*gObserver)() = nullptr;

void FailAt(std::size_t n)
{
    gFailed = false;
    // One more than `n`, because Allocate counts down before it tests: FailAt(0) stores 1, and the
    // next allocation brings it to 0 and throws.
    gFailIn = static_cast<long>(n) + 1;
}

bool Disarm()
{
    // gFailed is left alone, so asking again gives the same answer until the next FailAt.
    gFailIn = 0;
    return gFailed;
}

namespace
{
thread_local bool gObserving = false;

void* Allocate(std::size_t size)
{
    ++gCount;
    // After the failure the count rests at 0, and the first test lets later allocations through.
    if (gFailIn > 0 && --gFailIn == 0)
    {
        gFailed = true;
        throw std::bad_alloc();
    }
    // gObserving keeps an allocation made inside the observer from calling it again without end.
    if (gObserver != nullptr && !gObserving)
    {
        gObserving = true;
        gObserver();
        gObserving = false;
    }
    // malloc(0) may return null, which would pass for exhausted memory, so one byte is asked for.
    if (void* p = std::malloc(size != 0 ? size : 1))
        return p;
    // Memory really ran out: gFailed is not set here, so Disarm answers only for planned failures.
    throw std::bad_alloc();
}
} // namespace
} // namespace NSFailingAllocation

void* operator new(std::size_t size)
{
    return NSFailingAllocation::Allocate(size);
}

void* operator new[](std::size_t size)
{
    return NSFailingAllocation::Allocate(size);
}

void* operator new(std::size_t size, std::nothrow_t const&) noexcept
{
    return std::malloc(size != 0 ? size : 1);
}

void* operator new[](std::size_t size, std::nothrow_t const&) noexcept
{
    return std::malloc(size != 0 ? size : 1);
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::nothrow_t const&) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::nothrow_t const&) noexcept
{
    std::free(p);
}

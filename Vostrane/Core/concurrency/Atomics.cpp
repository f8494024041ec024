/*
 * Puts a std::atomic_ref around a plain long for each access, with the default sequentially
 * consistent order.
 */
#include "Vostrane/Core/concurrency/Atomics.h"

#include <atomic>

namespace NSVostrane
{

static_assert(std::atomic_ref<long>::is_always_lock_free,
              "shared counters need lock-free atomics to work across processes");

long AtomicGet(const long* value)
{
    // The cast is needed to form the atomic_ref; the load itself changes nothing.
    return std::atomic_ref<long>(*const_cast<long*>(value)).load();
}

void SetAtomic(long* value, long newValue)
{
    std::atomic_ref<long>(*value).store(newValue);
}

long AddAtomic(long* value, long delta)
{
    return std::atomic_ref<long>(*value).fetch_add(delta);
}

} // namespace NSVostrane

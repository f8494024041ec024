#pragma once

// Atomic reads, writes and additions of a long that other threads, or other
// processes sharing the memory, change as well. Each is one lock-free
// atomic operation (the long must be suitably aligned, as any long is).
namespace NSVostrane
{

long AtomicGet(const long* value);
void SetAtomic(long* value, long newValue);
// Answers the value before the addition.
long AddAtomic(long* value, long delta);

} // namespace NSVostrane

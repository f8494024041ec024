#pragma once

// A test binary that links q5_failing_allocation (tests/support) replaces
// the global allocation functions (one definition per executable): an armed
// count makes the n-th allocation of the arming thread from then on fail with
// std::bad_alloc, once. Unarmed (0), every allocation goes through. Other
// threads are never failed. The memory comes from malloc, so the sanitizers
// still watch every block.

#include <cstddef>

namespace NSFailingAllocation
{
// Each is the calling thread's own: other threads allocate as usual.

// The allocation that fails: 1 the next one; 0 none.
extern thread_local long gFailIn;
// Set when an allocation was failed on purpose; only cleared by the test
// (or by FailAt).
extern thread_local bool gFailed;
// Every allocation of the thread's throwing forms, failed ones included.
extern thread_local long gCount;
// Called at every allocation of the thread that goes through, never while it
// runs itself; it must not allocate.
extern thread_local void (*gObserver)();

// The allocation `n` made by this thread from now on (0 the next) throws,
// once; forgets an earlier failure.
void FailAt(std::size_t n);
// Disarms the count; answers whether an allocation was failed since FailAt.
bool Disarm();
} // namespace NSFailingAllocation

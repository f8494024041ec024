#pragma once

// A test binary that adds FailingAllocation.cpp to its sources replaces the
// global allocation functions: an armed count makes the n-th allocation of
// the main thread from then on fail with std::bad_alloc, once. Unarmed (0),
// every allocation goes through.

namespace NSFailingAllocation
{
// Main thread only: other threads allocate as usual.
extern thread_local long gFailIn;
} // namespace NSFailingAllocation

#pragma once

// A hook in this executable's global allocation functions: one chosen
// allocation of the arming thread throws std::bad_alloc, as if memory had
// run out there. Other threads are never failed. The allocation functions
// take their memory from malloc, so the sanitizers still watch every block.

#include <cstddef>

namespace NSFailingAllocation
{
// The allocation `n` made by this thread from now on (0 the next) throws,
// once; the hook is then disarmed.
void FailAt(std::size_t n);
// Disarms the hook; answers whether an allocation was failed since FailAt.
bool Disarm();
} // namespace NSFailingAllocation

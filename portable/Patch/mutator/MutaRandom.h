#pragma once

#include <cstdint>
#include <functional>

// The patch mutator's one source of randomness: integers 0..2147483647 from
// a generator seeded with a fixed value when the program starts, so that the
// mutator's choices repeat from one start to the next. It is separate from
// the editor's clock-seeded generators, whose ranges and seeding differ.
//
// A test installs its own sequence with SetSource and puts the previous one
// back afterwards. Main thread only.
namespace MutaRandom
{
constexpr std::int32_t kMax = 2147483647;

using TSource = std::function<std::int32_t()>;

// The next integer, 0..kMax. An installed source's answers are brought into
// that range (negative ones read as 0).
std::int32_t Next();
// A fraction in [0, 1): Next() / (kMax + 1.0). A value plus the fraction
// floors to the value again.
double Fraction();
// One draw of the generators' uniform source: Next() / kMax, in [0, 1].
double Unit();
// Installs a source (none: the program's generator again) and returns the
// one it replaces.
TSource SetSource(TSource source);
} // namespace MutaRandom

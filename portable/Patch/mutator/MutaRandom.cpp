/*
 * Supplies the mutator's random integers and scales them to fractions. Next asks the installed
 * source, or the seeded generator when there is none, and both fractions are built on Next, so
 * each uses up one integer of the same sequence.
 */
#include "portable/Patch/mutator/MutaRandom.h"

#include <random>
#include <utility>

namespace
{
// Fixed, so that every start gives the same sequence.
constexpr std::uint32_t kSeed = 1;

std::int32_t FromGenerator()
{
    // Keeps its state between calls; draws answered by an installed source do not advance it.
    static std::mt19937 generator(kSeed);
    // The top 31 bits: 0..kMax.
    return static_cast<std::int32_t>(generator() >> 1);
}

MutaRandom::TSource& Installed()
{
    static MutaRandom::TSource source;
    return source;
}
} // namespace

std::int32_t MutaRandom::Next()
{
    TSource const& source = Installed();
    if (!source)
        return FromGenerator();
    const std::int32_t value = source();
    return value < 0 ? 0 : value;
}

double MutaRandom::Fraction()
{
    return static_cast<double>(Next()) / (static_cast<double>(kMax) + 1.0);
}

double MutaRandom::Unit()
{
    return static_cast<double>(Next()) / static_cast<double>(kMax);
}

MutaRandom::TSource MutaRandom::SetSource(TSource source)
{
    return std::exchange(Installed(), std::move(source));
}

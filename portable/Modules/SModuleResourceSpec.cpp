#include "portable/Modules/SModuleResourceSpec.h"

#include <cstdint>
#include <type_traits>

namespace
{
// Applies `step` to every summed field pair of the two records, in field
// order; the result is cut to the field's width.
template <class TStep>
void ForEachSummed(SModuleResourceSpec& sum, SModuleResourceSpec const& other, TStep step)
{
    auto apply = [&step](auto& field, auto value)
    { field = static_cast<std::remove_reference_t<decltype(field)>>(step(field, value)); };
    apply(sum.aCycles, other.aCycles);
    apply(sum.bCycles, other.bCycles);
    apply(sum.zeroPage, other.zeroPage);
    apply(sum.aX, other.aX);
    apply(sum.aY, other.aY);
    apply(sum.aP, other.aP);
    apply(sum.bX, other.bX);
    apply(sum.bY, other.bY);
    apply(sum.bP, other.bP);
    apply(sum.ram, other.ram);
    apply(sum.q, other.q);
    apply(sum.r, other.r);
}
} // namespace

SModuleResourceSpec& SModuleResourceSpec::operator+=(SModuleResourceSpec const& other)
{
    // In 64 bits, then cut: no promoted int can overflow.
    ForEachSummed(*this, other, [](std::uint64_t a, std::uint64_t b) { return a + b; });
    return *this;
}

SModuleResourceSpec& SModuleResourceSpec::operator-=(SModuleResourceSpec const& other)
{
    ForEachSummed(*this, other, [](std::uint64_t a, std::uint64_t b) { return a - b; });
    return *this;
}

void SModuleResourceSpec::Clear()
{
    *this = SModuleResourceSpec{};
}

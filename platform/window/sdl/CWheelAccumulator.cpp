#include "platform/window/sdl/CWheelAccumulator.h"

#include <algorithm>
#include <cmath>

namespace NSPlatform
{

namespace
{
// Far beyond any wheel, and small enough that the sum stays inside 64 bits
// and the result inside 32.
constexpr double kMostNotches = 1'000'000.0;
} // namespace

std::int32_t CWheelAccumulator::Add(double notches)
{
    if (!std::isfinite(notches))
        return 0;
    notches = std::clamp(notches, -kMostNotches, kMostNotches);
    fKept += std::llround(notches * static_cast<double>(kPerNotch));
    const std::int64_t whole = fKept / kPerNotch; // toward zero: the rest keeps its sign
    fKept -= whole * kPerNotch;
    return static_cast<std::int32_t>(whole * kUnitsPerNotch);
}

double CWheelAccumulator::Remainder() const
{
    return static_cast<double>(fKept) / static_cast<double>(kPerNotch);
}

} // namespace NSPlatform

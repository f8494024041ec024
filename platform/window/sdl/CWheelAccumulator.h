#pragma once

#include <cstdint>

namespace NSPlatform
{

// Turns the wheel motion of one window into whole notches. Touchpads and
// high-resolution wheels report fractions of a notch; the framework's views
// move only for whole notches (120 units each), so the fractions are summed
// and every whole notch reached is handed on, the rest kept for the next
// motion. The rest keeps its sign: motion that cancels out delivers nothing.
// A value type without a display; main thread only.
class CWheelAccumulator
{
public:
    static constexpr std::int32_t kUnitsPerNotch = 120;

    // Adds motion in notches (positive away from the user) and returns the
    // whole notches now due, in units (a multiple of kUnitsPerNotch, 0 when
    // none). A value that is not finite is ignored.
    std::int32_t Add(double notches);
    // The motion kept, in notches, always less than one in size.
    double Remainder() const;

private:
    // Motion is summed in fixed point, so that fractions that make a whole
    // notch (0.3 + 0.3 + 0.4) make exactly one, whatever their binary form.
    static constexpr std::int64_t kFraction = 1024;
    static constexpr std::int64_t kPerNotch = kUnitsPerNotch * kFraction;

    std::int64_t fKept = 0; // in 1 / kPerNotch of a notch
};

} // namespace NSPlatform

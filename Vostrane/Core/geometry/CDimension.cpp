/*
 * Converts between content values and pixels along one axis with a single whole-number scale, the
 * units per pixel. The scale is worked out anew from the visible range and the pixel range at each
 * call, so both must be set before converting. Positions are measured from the visible start and
 * the pixel start; plain amounts are only scaled.
 */
#include "Vostrane/Core/geometry/CDimension.h"

#include <algorithm>
#include <limits>

namespace NSVostrane
{

s16 CDimension::HoldPixel(s64 value)
{
    return static_cast<s16>(
        std::clamp<s64>(value, std::numeric_limits<s16>::min(), std::numeric_limits<s16>::max()));
}

void CDimension::SetPixelRange(s16 start, s16 end)
{
    fPixelStart = start;
    fPixelEnd = end;
}

s16 CDimension::GetPixelRange() const
{
    return static_cast<s16>(fPixelEnd - fPixelStart);
}

bool CDimension::IsAllDataVisible() const
{
    return GetVisibleStart() <= GetStart() && GetVisibleEnd() >= GetEnd();
}

bool CDimension::IsAnyDataVisible() const
{
    const s32 start = GetStart(), end = GetEnd();
    const s32 visibleStart = GetVisibleStart(), visibleEnd = GetVisibleEnd();
    // Window holds the content's start, holds its end, covers it, or lies within it. Content 0 to
    // 100 and window 100 to 200 only touch, which is not enough.
    return (visibleStart <= start && start < visibleEnd) ||
           (visibleStart < end && end <= visibleEnd) ||
           (visibleStart < start && visibleEnd > end) ||
           (visibleStart >= start && visibleEnd <= end);
}

s32 CDimension::GetUnitsPerPixel() const
{
    s64 pixels = s64(fPixelEnd) - fPixelStart;
    if (pixels == 0)
        pixels = 1;
    const s64 range = VisibleRange64();
    // Rounded up for a positive quotient, toward zero otherwise; never below 1.
    s64 units = range / pixels;
    // 1000 units over 300 pixels give 4, not 3, so the whole visible range fits: it takes 250
    // pixels.
    if (units > 0 && range % pixels != 0)
        ++units;
    return Hold(std::max<s64>(units, 1));
}

s16 CDimension::ValueToPixel(s32 value) const
{
    // With visible start 200, pixel start 10 and 4 units per pixel, value 1003 gives 803 / 4 + 10
    // = 210. PixelToValue(210) answers 1000, the first value of that pixel.
    return HoldPixel((s64(value) - GetVisibleStart()) / GetUnitsPerPixel() + fPixelStart);
}

s32 CDimension::PixelToValue(s16 pixel) const
{
    return Hold((s64(pixel) - fPixelStart) * GetUnitsPerPixel() + GetVisibleStart());
}

s16 CDimension::ScaleValueToPixel(s32 amount) const
{
    return HoldPixel(amount / GetUnitsPerPixel());
}

s32 CDimension::ScalePixelToValue(s16 pixels) const
{
    return Hold(s64(pixels) * GetUnitsPerPixel());
}

bool CDimension::IsEqual(const CDimension& other) const
{
    return CDimensionState::IsEqual(other) && fPixelStart == other.fPixelStart &&
           fPixelEnd == other.fPixelEnd;
}

} // namespace NSVostrane

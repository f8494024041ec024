#pragma once

#include "Vostrane/Core/geometry/CDimensionState.h"

// A scroll axis with the pixel interval its visible part is drawn into:
// converts between content values and pixels. Units per pixel are the
// visible range over the pixel range rounded up, and at least 1, so that an
// empty or reversed visible range never divides by zero. Conversions are
// computed in 64 bits; pixels are held to 16 bits, values to 32 bits. A
// value type.
namespace NSVostrane
{

class CDimension : public CDimensionState
{
public:
    CDimension() = default;
    CDimension(s32 start, s32 end) : CDimensionState(start, end) {}

    CDimensionState& GetDimState() { return *this; }
    const CDimensionState& GetDimState() const { return *this; }
    // Replaces the state; the pixel range stays.
    void SetDimState(const CDimensionState& state) { CDimensionState::operator=(state); }

    void SetPixelRange(s16 start, s16 end);
    s16 GetPixelStart() const { return fPixelStart; }
    s16 GetPixelEnd() const { return fPixelEnd; }
    s16 GetPixelRange() const;

    // The visible part covers the whole content.
    bool IsAllDataVisible() const;
    // The visible part and the content share some values.
    bool IsAnyDataVisible() const;
    s32 GetUnitsPerPixel() const;
    s16 ValueToPixel(s32 value) const;
    s32 PixelToValue(s16 pixel) const;
    s16 ScaleValueToPixel(s32 amount) const;
    s32 ScalePixelToValue(s16 pixels) const;

    // The four positions and both pixel bounds equal; the step takes no part.
    bool IsEqual(const CDimension& other) const;

private:
    static s16 HoldPixel(s64 value);

    s16 fPixelStart = 0;
    s16 fPixelEnd = 0;
};

} // namespace NSVostrane

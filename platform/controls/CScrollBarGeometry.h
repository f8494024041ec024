#pragma once

#include "platform/controls/ControlTypes.h"
#include "platform/draw/SPixelRect.h"

#include <cstdint>

namespace NSPlatform
{

// Where the parts of a scroll bar lie for one setting (bounds, value,
// minimum, maximum, view size), and the value a thumb position stands for.
// A plain value computed from the setting; it never changes the setting.
//
// Shape: a bar wider than tall is horizontal, any other is vertical. The two
// arrows are squares of the bar's thickness at its ends (each at most half
// the length); the track lies between them. The thumb is proportional: its
// length is the track's share that the view size has of (range + view size),
// at least `kMinThumbLength` (or the bar's thickness when that is smaller);
// without a view size it is a square. There is no thumb when the range
// (maximum - minimum) is empty or the track is shorter than the thumb would
// be; such a bar has no parts to click.
//
// Values are 32-bit and may span the whole type: every calculation is done in
// 64 bits. A value outside minimum ... maximum is taken as the nearer end.
class CScrollBarGeometry
{
public:
    // Parts: kControlUpButtonPart (the up or left arrow),
    // kControlDownButtonPart (down or right), kControlPageUpPart (the track
    // before the thumb), kControlPageDownPart (after it) and
    // kControlIndicatorPart (the thumb).

    static constexpr int kMinThumbLength = 16;

    CScrollBarGeometry(const SPixelRect& bounds, std::int32_t value, std::int32_t minimum,
                       std::int32_t maximum, std::int32_t viewSize);

    bool IsHorizontal() const { return fHorizontal; }
    const SPixelRect& Bounds() const { return fBounds; }
    SPixelRect UpArrow() const;
    SPixelRect DownArrow() const;
    SPixelRect Track() const;
    // Empty when the bar has no thumb.
    SPixelRect Thumb() const;
    bool HasThumb() const { return fThumbLength > 0; }
    // The parts' extents along the bar's axis (x when horizontal, else y).
    int TrackStart() const { return fTrackStart; }
    int TrackEnd() const { return fTrackEnd; }
    int ThumbStart() const { return fThumbStart; }
    int ThumbLength() const { return fThumbLength; }

    // The part under a point (same coordinates as the bounds), or
    // kControlNoPart.
    ControlPart PartAt(int x, int y) const;
    // The point's coordinate along the bar's axis.
    int Along(int x, int y) const { return fHorizontal ? x : y; }

    // The value for which the thumb would start at `thumbStart` along the
    // axis (pinned to the track), rounded to the nearest value. When the
    // thumb fills the track, the current value.
    std::int32_t ValueForThumbStart(int thumbStart) const;
    // Where the thumb starts for a value (pinned to minimum ... maximum).
    int ThumbStartForValue(std::int32_t value) const;

private:
    std::int64_t Range() const { return std::int64_t(fMaximum) - fMinimum; }
    int Slack() const { return fTrackEnd - fTrackStart - fThumbLength; }

    SPixelRect fBounds;
    std::int32_t fValue;
    std::int32_t fMinimum;
    std::int32_t fMaximum;
    bool fHorizontal;
    int fArrowLength = 0;
    int fTrackStart = 0;
    int fTrackEnd = 0;
    int fThumbStart = 0;
    int fThumbLength = 0;
};

} // namespace NSPlatform

/*
 * Lays out a scroll bar along one axis and converts between values and thumb positions. The
 * constructor works out the arrows, track and thumb once and stores their extents; the rectangle
 * methods and `PartAt` read them back. `ValueForThumbStart` and `ThumbStartForValue` are rounded
 * inverses over the same slack, the length of track that the thumb leaves free.
 */
#include "platform/controls/CScrollBarGeometry.h"

#include <algorithm>

namespace NSPlatform
{

CScrollBarGeometry::CScrollBarGeometry(const SPixelRect& bounds, std::int32_t value,
                                       std::int32_t minimum, std::int32_t maximum,
                                       std::int32_t viewSize)
    : fBounds(bounds), fValue(value), fMinimum(minimum), fMaximum(maximum),
      fHorizontal(bounds.Width() > bounds.Height())
{
    // Leaves every extent at zero, so `HasThumb` is false and no part can be hit.
    if (bounds.IsEmpty())
        return;
    const int start = fHorizontal ? bounds.left : bounds.top;
    const int length = fHorizontal ? bounds.Width() : bounds.Height();
    const int thickness = fHorizontal ? bounds.Height() : bounds.Width();
    // Half the length caps the arrows, so on a very short bar they meet instead of crossing.
    fArrowLength = std::min(thickness, length / 2);
    fTrackStart = start + fArrowLength;
    fTrackEnd = start + length - fArrowLength;

    const std::int64_t range = Range();
    const int track = fTrackEnd - fTrackStart;
    // The track is set by now, so a bar with an empty range still has arrow rectangles to draw.
    if (range <= 0)
        return;
    const int minThumb = std::min(thickness, kMinThumbLength);
    std::int64_t thumb = thickness;
    // A vertical bar 16 wide and 200 tall has a track of 168; with range 100 and view size 50 the
    // thumb is 168 * 50 / 150 = 56.
    if (viewSize > 0)
        thumb = std::int64_t(track) * viewSize / (range + viewSize);
    thumb = std::max<std::int64_t>(thumb, minThumb);
    if (thumb > track || minThumb <= 0)
        return;
    // The length must be set first: `ThumbStartForValue` needs it through `Slack`.
    fThumbLength = static_cast<int>(thumb);
    fThumbStart = ThumbStartForValue(value);
}

SPixelRect CScrollBarGeometry::UpArrow() const
{
    if (fHorizontal)
        return SPixelRect{fBounds.left, fBounds.top, fTrackStart, fBounds.bottom};
    return SPixelRect{fBounds.left, fBounds.top, fBounds.right, fTrackStart};
}

SPixelRect CScrollBarGeometry::DownArrow() const
{
    if (fHorizontal)
        return SPixelRect{fTrackEnd, fBounds.top, fBounds.right, fBounds.bottom};
    return SPixelRect{fBounds.left, fTrackEnd, fBounds.right, fBounds.bottom};
}

SPixelRect CScrollBarGeometry::Track() const
{
    if (fHorizontal)
        return SPixelRect{fTrackStart, fBounds.top, fTrackEnd, fBounds.bottom};
    return SPixelRect{fBounds.left, fTrackStart, fBounds.right, fTrackEnd};
}

SPixelRect CScrollBarGeometry::Thumb() const
{
    if (!HasThumb())
        return SPixelRect{};
    const int end = fThumbStart + fThumbLength;
    if (fHorizontal)
        return SPixelRect{fThumbStart, fBounds.top, end, fBounds.bottom};
    return SPixelRect{fBounds.left, fThumbStart, fBounds.right, end};
}

ControlPart CScrollBarGeometry::PartAt(int x, int y) const
{
    if (!HasThumb() || !fBounds.Contains(x, y))
        return kControlNoPart;
    const int along = Along(x, y);
    if (along < fTrackStart)
        return kControlUpButtonPart;
    if (along >= fTrackEnd)
        return kControlDownButtonPart;
    if (along < fThumbStart)
        return kControlPageUpPart;
    if (along >= fThumbStart + fThumbLength)
        return kControlPageDownPart;
    return kControlIndicatorPart;
}

std::int32_t CScrollBarGeometry::ValueForThumbStart(int thumbStart) const
{
    const int slack = Slack();
    // `std::clamp` needs low <= high, so a maximum below the minimum is raised to it.
    if (!HasThumb() || slack <= 0)
        return std::clamp(fValue, fMinimum, std::max(fMinimum, fMaximum));
    const std::int64_t offset = std::clamp(thumbStart - fTrackStart, 0, slack);
    const std::int64_t value = fMinimum + (offset * Range() + slack / 2) / slack;
    return static_cast<std::int32_t>(value);
}

int CScrollBarGeometry::ThumbStartForValue(std::int32_t value) const
{
    const std::int64_t range = Range();
    if (range <= 0)
        return fTrackStart;
    const std::int64_t offset = std::clamp<std::int64_t>(std::int64_t(value) - fMinimum, 0, range);
    // With range 100, slack 112 and a track from 16, value 25 gives (2800 + 50) / 100 = 28, so the
    // thumb starts at 44.
    return fTrackStart + static_cast<int>((offset * Slack() + range / 2) / range);
}

} // namespace NSPlatform

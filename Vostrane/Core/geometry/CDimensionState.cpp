/*
 * Keeps the visible window of one axis and moves or resizes it. Paging and stepping share one
 * function that keeps the window's size and stops at the content's edges; zooming around a centre
 * or position shares another that also caps the size at the content's. Both take 64-bit positions,
 * so a move past the 32-bit range is limited and does not wrap.
 */
#include "Vostrane/Core/geometry/CDimensionState.h"

#include <algorithm>
#include <limits>

namespace NSVostrane
{

CDimensionState::CDimensionState(s32 start, s32 end)
    : fStart(start), fEnd(end), fVisibleStart(start), fVisibleEnd(end)
{
}

s32 CDimensionState::Hold(s64 value)
{
    return static_cast<s32>(
        std::clamp<s64>(value, std::numeric_limits<s32>::min(), std::numeric_limits<s32>::max()));
}

s32 CDimensionState::GetRange() const
{
    return Hold(Range64());
}

s32 CDimensionState::GetVisibleRange() const
{
    return Hold(VisibleRange64());
}

void CDimensionState::SetVisibleRange(s32 start, s32 end)
{
    fVisibleStart = start;
    fVisibleEnd = end;
}

s32 CDimensionState::GetEvaluatedStepSize() const
{
    // The automatic value is a marker, so -50 cannot serve as a real step. A window of 250 units
    // then steps by 25.
    if (fStepSize != kAutomaticStep)
        return fStepSize;
    return Hold(VisibleRange64() / 10);
}

bool CDimensionState::IsEqual(const CDimensionState& other) const
{
    return fStart == other.fStart && fEnd == other.fEnd && fVisibleStart == other.fVisibleStart &&
           fVisibleEnd == other.fVisibleEnd;
}

void CDimensionState::SetVisibleStartKeepRange(s32 start)
{
    // Taken before the start is stored, since the range is computed from it.
    const s64 range = VisibleRange64();
    fVisibleStart = start;
    fVisibleEnd = Hold(s64(start) + range);
}

void CDimensionState::SetVisibleEndKeepRange(s32 end)
{
    const s64 range = VisibleRange64();
    fVisibleEnd = end;
    fVisibleStart = Hold(s64(end) - range);
}

void CDimensionState::SetVisibleRangeLimited(s32 start, s32 end)
{
    SetVisibleRangeLimited64(start, end);
}

void CDimensionState::SetVisibleRangeLimited64(s64 start, s64 end)
{
    // With content 0 to 100, a request for -20 to 60 keeps its size of 80 and becomes 0 to 80. One
    // for 50 to 170 is cut to 100 and becomes 0 to 100.
    const s64 size = std::min(end - start, Range64());
    if (start < fStart)
        SetVisibleRange(fStart, Hold(s64(fStart) + size));
    else if (end > fEnd)
        SetVisibleRange(Hold(s64(fEnd) - size), fEnd);
    else
        SetVisibleRange(Hold(start), Hold(end));
}

void CDimensionState::SetVisibleStartLimitedKeepRange(s32 start)
{
    SetVisibleStartLimitedKeepRange64(start);
}

void CDimensionState::SetVisibleStartLimitedKeepRange64(s64 start)
{
    const s64 range = VisibleRange64();
    if (start < fStart)
        SetVisibleRange(fStart, Hold(s64(fStart) + range));
    else if (start + range > fEnd)
    {
        // With content 0 to 100 and a window of 60 to 90, a request for 80 gives max(60, 70) and
        // so 70 to 100. A window at 95 to 125 stays at 95.
        const s64 newStart = std::max<s64>(fVisibleStart, s64(fEnd) - range);
        SetVisibleRange(Hold(newStart), Hold(newStart + range));
    }
    else
        SetVisibleRange(Hold(start), Hold(start + range));
}

void CDimensionState::PageUp()
{
    SetVisibleStartLimitedKeepRange64(s64(fVisibleStart) - VisibleRange64());
}

void CDimensionState::PageDown()
{
    // The old end becomes the new start: 0 to 30 pages to 30 to 60 when the content reaches that
    // far.
    SetVisibleStartLimitedKeepRange64(fVisibleEnd);
}

void CDimensionState::StepUp()
{
    SetVisibleStartLimitedKeepRange64(s64(fVisibleStart) - GetEvaluatedStepSize());
}

void CDimensionState::StepDown()
{
    SetVisibleStartLimitedKeepRange64(s64(fVisibleStart) + GetEvaluatedStepSize());
}

void CDimensionState::MagnifyIn()
{
    // Taking a quarter off each side halves the window: 100 to 200 becomes 125 to 175. Below 4
    // units the quarter is 0 and the size stays.
    const s64 quarter = VisibleRange64() / 4;
    SetVisibleRangeLimited64(fVisibleStart + quarter, fVisibleEnd - quarter);
}

void CDimensionState::MagnifyOut()
{
    const s64 half = VisibleRange64() / 2;
    SetVisibleRangeLimited64(fVisibleStart - half, fVisibleEnd + half);
}

void CDimensionState::MagnifyInAtPosition(s32 position)
{
    const s64 quarter = VisibleRange64() / 4;
    // At a content edge the position is not centred: content from 0, position 0 and a quarter of
    // 25 ask for -25 to 25 and get 0 to 50.
    SetVisibleRangeLimited64(position - quarter, position + quarter);
}

void CDimensionState::MagnifyOutAtPosition(s32 position)
{
    const s64 range = VisibleRange64();
    // A full range on each side doubles the window: 100 units around 150 become 50 to 250, if the
    // content has room.
    SetVisibleRangeLimited64(position - range, position + range);
}

void CDimensionState::MagnifyOutMax()
{
    SetVisibleRange(fStart, fEnd);
}

} // namespace NSVostrane

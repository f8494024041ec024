#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// One axis of a scrollable area: the content's range (start to end, in the
// content's own units), the visible window onto it, and the step an arrow
// moves (kAutomaticStep: a tenth of the visible range). A value type.
//
// Positions are signed 32-bit numbers and may span the whole range: every
// difference, limit and zoom is computed in 64 bits and stored held to the
// 32-bit range, so a range of more than 2^31 - 1 units reads as 2^31 - 1.
// The plain setters set without limits; the Limited operations keep the
// visible part inside the content.
namespace NSVostrane
{

class CDimensionState
{
public:
    static constexpr s32 kAutomaticStep = -50;

    CDimensionState() = default;
    // The whole range visible, automatic step.
    CDimensionState(s32 start, s32 end);

    s32 GetStart() const { return fStart; }
    s32 GetEnd() const { return fEnd; }
    s32 GetVisibleStart() const { return fVisibleStart; }
    s32 GetVisibleEnd() const { return fVisibleEnd; }
    // end - start, held to the 32-bit range.
    s32 GetRange() const;
    // visible end - visible start, held to the 32-bit range.
    s32 GetVisibleRange() const;
    s32 GetPageSize() const { return GetVisibleRange(); }

    void SetStart(s32 start) { fStart = start; }
    void SetEnd(s32 end) { fEnd = end; }
    void SetVisibleStart(s32 start) { fVisibleStart = start; }
    void SetVisibleEnd(s32 end) { fVisibleEnd = end; }
    void SetVisibleRange(s32 start, s32 end);

    void SetStepSize(s32 step) { fStepSize = step; }
    // The stored value, possibly kAutomaticStep.
    s32 GetStepSize() const { return fStepSize; }
    // The stored step, or the visible range / 10 (toward zero) when automatic.
    s32 GetEvaluatedStepSize() const;

    // The four positions equal; the step takes no part.
    bool IsEqual(const CDimensionState& other) const;

    // Moves the visible part to start (or end) at the value, keeping its size.
    void SetVisibleStartKeepRange(s32 start);
    void SetVisibleEndKeepRange(s32 end);
    // The basis of zooming: the visible part (start, end), at most as large
    // as the content and moved inside it.
    void SetVisibleRangeLimited(s32 start, s32 end);
    // The basis of scrolling: the visible part starts at the value, keeps its
    // size and stops with its end at the content's end; a visible part that
    // lies beyond the end already is not moved back.
    void SetVisibleStartLimitedKeepRange(s32 start);

    void PageUp();
    void PageDown();
    void StepUp();
    void StepDown();
    // Halve or double the visible range around its centre or a position.
    void MagnifyIn();
    void MagnifyOut();
    void MagnifyInAtPosition(s32 position);
    void MagnifyOutAtPosition(s32 position);
    // The whole content visible, without limits.
    void MagnifyOutMax();

protected:
    // Held to the 32-bit range.
    static s32 Hold(s64 value);
    s64 Range64() const { return s64(fEnd) - fStart; }
    s64 VisibleRange64() const { return s64(fVisibleEnd) - fVisibleStart; }

private:
    void SetVisibleRangeLimited64(s64 start, s64 end);
    void SetVisibleStartLimitedKeepRange64(s64 start);

    s32 fStart = 0;
    s32 fEnd = 0;
    s32 fVisibleStart = 0;
    s32 fVisibleEnd = 0;
    s32 fStepSize = kAutomaticStep;
};

} // namespace NSVostrane

/*
 * Passes the knob assignment to the performance, which does the work.
 */
#include "messages/performance/CMGlobalKnobAssign.h"

#include "portable/Patch/performance/CPerformance.h"

void CMGlobalKnobAssign::UseOnPerformance(CPerformance& performance) const
{
    performance.HandleGlobalKnobAssign(*this);
}

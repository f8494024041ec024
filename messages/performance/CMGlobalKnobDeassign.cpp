/*
 * Passes the freeing of a knob to the performance's own handler.
 */
#include "messages/performance/CMGlobalKnobDeassign.h"

#include "portable/Patch/performance/CPerformance.h"

void CMGlobalKnobDeassign::UseOnPerformance(CPerformance& performance) const
{
    performance.HandleGlobalKnobDeassign(*this);
}

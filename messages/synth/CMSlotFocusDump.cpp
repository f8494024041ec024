/*
 * Passes the focused slot to the performance rather than the synth.
 */
#include "messages/synth/CMSlotFocusDump.h"

#include "portable/Patch/performance/CPerformance.h"

void CMSlotFocusDump::UseOnPerformance(CPerformance& performance) const
{
    performance.HandleSlotFocusDump(*this);
}

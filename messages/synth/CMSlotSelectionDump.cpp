/*
 * Hands a received slot selection to the performance, passing the message itself.
 */
#include "messages/synth/CMSlotSelectionDump.h"

#include "portable/Patch/performance/CPerformance.h"

void CMSlotSelectionDump::UseOnPerformance(CPerformance& performance) const
{
    performance.HandleSlotSelectionDump(*this);
}

/*
 * Passes the keyboard flags to the performance, which does the work.
 */
#include "messages/performance/CMKeyboardFocusDump.h"

#include "portable/Patch/performance/CPerformance.h"

void CMKeyboardFocusDump::UseOnPerformance(CPerformance& performance) const
{
    performance.HandleKeyboardFocusDump(*this);
}

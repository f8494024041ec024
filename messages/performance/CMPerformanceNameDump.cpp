/*
 * Passes the name dump to the performance, which does the work.
 */
#include "messages/performance/CMPerformanceNameDump.h"

#include "portable/Patch/performance/CPerformance.h"

void CMPerformanceNameDump::UseOnPerformance(CPerformance& performance) const
{
    performance.HandlePerformanceNameDump(*this);
}

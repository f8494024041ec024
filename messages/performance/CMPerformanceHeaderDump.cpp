/*
 * Passes the header dump to the performance, which does the work.
 */
#include "messages/performance/CMPerformanceHeaderDump.h"

#include "portable/Patch/performance/CPerformance.h"

void CMPerformanceHeaderDump::UseOnPerformance(CPerformance& performance) const
{
    performance.HandlePerformanceHeaderDump(*this);
}

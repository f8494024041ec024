/*
 * Applies the header by handing the whole message to the performance's handler.
 */
#include "messages/CMPerformanceHeaderDump.h"

#include "portable/Patch/CPerformance.h"

void CMPerformanceHeaderDump::UseOnPerformance(CPerformance& performance) const
{
    performance.HandlePerformanceHeaderDump(*this);
}

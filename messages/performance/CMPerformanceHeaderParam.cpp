/*
 * Passes the single header setting on to the performance's own handler.
 */
#include "messages/performance/CMPerformanceHeaderParam.h"

#include "portable/Patch/performance/CPerformance.h"

void CMPerformanceHeaderParam::UseOnPerformance(CPerformance& performance) const
{
    performance.HandlePerformanceHeaderParam(*this);
}

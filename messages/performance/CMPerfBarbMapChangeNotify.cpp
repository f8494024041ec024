/*
 * Tells the performance of the change; the handler gets no data.
 */
#include "messages/performance/CMPerfBarbMapChangeNotify.h"

#include "portable/Patch/performance/CPerformance.h"

void CMPerfBarbMapChangeNotify::UseOnPerformance(CPerformance& performance) const
{
    performance.HandlePerfBarbMapChangeNotify();
}

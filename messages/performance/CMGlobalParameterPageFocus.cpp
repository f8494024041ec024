/*
 * Passes the page focus to the performance, whose handler receives the whole message.
 */
#include "messages/performance/CMGlobalParameterPageFocus.h"

#include "portable/Patch/performance/CPerformance.h"

void CMGlobalParameterPageFocus::UseOnPerformance(CPerformance& performance) const
{
    performance.HandleGlobalParameterPageFocus(*this);
}

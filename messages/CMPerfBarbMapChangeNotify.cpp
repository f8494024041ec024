/*
 * Applies the message by calling the performance's handler without any argument.
 */
#include "messages/CMPerfBarbMapChangeNotify.h"

#include "portable/Patch/CPerformance.h"

void CMPerfBarbMapChangeNotify::UseOnPerformance(CPerformance& performance) const
{
    performance.HandlePerfBarbMapChangeNotify();
}

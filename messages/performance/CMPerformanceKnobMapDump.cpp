/*
 * Builds the global knob map message from a map and passes a dump to the performance.
 */
#include "messages/performance/CMPerformanceKnobMapDump.h"

#include "portable/Patch/performance/CPerformance.h"

CMPerformanceKnobMapDump::CMPerformanceKnobMapDump(const NSFile_V11::CKnobMapData_11& map)
    : CMPerformanceKnobMapDump()
{
    // Copying entries singly leaves the source's map type behind.
    for (NSFile_V11::CKnobMapData_11::CParamIterator it(map); !it.IsAtEnd(); ++it)
    {
        AddKnob(*it, it.GetAssignment());
    }
}

void CMPerformanceKnobMapDump::UseOnPerformance(CPerformance& performance) const
{
    performance.HandlePerformanceKnobMapDump(*this);
}

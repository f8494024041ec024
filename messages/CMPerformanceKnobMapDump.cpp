/*
 * Starts from the default dump and adds one knob for each entry the map's iterator yields.
 */
#include "messages/CMPerformanceKnobMapDump.h"

CMPerformanceKnobMapDump::CMPerformanceKnobMapDump(const NSFile_V11::CKnobMapData_11& map)
    : CMPerformanceKnobMapDump()
{
    for (NSFile_V11::CKnobMapData_11::CParamIterator it(map); !it.IsAtEnd(); ++it)
    {
        AddKnob(*it, it.GetAssignment());
    }
}

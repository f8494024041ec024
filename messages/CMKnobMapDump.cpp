/*
 * Builds the dump from the CKnobMapData_11 view of a knob map and hands itself to the patch.
 */
#include "messages/CMKnobMapDump.h"

#include "portable/Patch/CPatch.h"

#include "portable/Patch/CKnobMap.h"

CMKnobMapDump::CMKnobMapDump(CKnobMap const& map)
    : TplRecordDump(static_cast<NSFile_V11::CKnobMapData_11 const&>(map))
{
}

void CMKnobMapDump::UseOnPatch(CPatch& patch) const
{
    patch.HandleKnobMapDump(*this);
}

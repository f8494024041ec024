/*
 * Copies the record part of a knob map into a message, and passes a message to the patch.
 */
#include "messages/patch/CMKnobMapDump.h"

#include "portable/Patch/document/CPatch.h"

#include "portable/Patch/maps/CKnobMap.h"

CMKnobMapDump::CMKnobMapDump(CKnobMap const& map)
    : TplRecordDump(static_cast<NSFile_V11::CKnobMapData_11 const&>(map))
{
}

void CMKnobMapDump::UseOnPatch(CPatch& patch) const
{
    patch.HandleKnobMapDump(*this);
}

/*
 * Builds the dump from the CCtrlMapData_11 view of a control map and hands itself to the patch.
 */
#include "messages/CMCtrlMapDump.h"

#include "portable/Patch/CPatch.h"

#include "portable/Patch/CCtrlMap.h"

CMCtrlMapDump::CMCtrlMapDump(CCtrlMap const& map)
    : TplRecordDump(static_cast<NSFile_V11::CCtrlMapData_11 const&>(map))
{
}

void CMCtrlMapDump::UseOnPatch(CPatch& patch) const
{
    patch.HandleCtrlMapDump(*this);
}

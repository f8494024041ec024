/*
 * Fills the dump from the patch's controller map and applies a dump through the patch.
 */
#include "messages/patch/CMCtrlMapDump.h"

#include "portable/Patch/document/CPatch.h"

#include "portable/Patch/maps/CCtrlMap.h"

// The cast selects the map's record part, which is all the dump carries.
CMCtrlMapDump::CMCtrlMapDump(CCtrlMap const& map)
    : TplRecordDump(static_cast<NSFile_V11::CCtrlMapData_11 const&>(map))
{
}

void CMCtrlMapDump::UseOnPatch(CPatch& patch) const
{
    patch.HandleCtrlMapDump(*this);
}

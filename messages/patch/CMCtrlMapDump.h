#pragma once

#include "messages/TplRecordDump.h"
#include "portable/File/NSFile_V11/CCtrlMapData_11.h"

class CCtrlMap;

// The patch's MIDI controller map as a message: the record's chunk, sent and received.
class CMCtrlMapDump : public TplRecordDump<NSFile_V11::CCtrlMapData_11>
{
public:
    static constexpr unsigned char kCommand = NSFile_V11::CCtrlMapData_11::kTag;

    CMCtrlMapDump() = default;
    // A copy of the map's record.
    explicit CMCtrlMapDump(CCtrlMap const& map);

    // Applies the dump with CPatch::HandleCtrlMapDump.
    void UseOnPatch(CPatch& patch) const override;
};

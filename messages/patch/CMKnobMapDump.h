#pragma once

#include "messages/TplRecordDump.h"
#include "portable/File/NSFile_V11/CKnobMapData_11.h"

class CKnobMap;

// The patch's knob map (map type 0) as a message: the record's chunk, sent and received.
class CMKnobMapDump : public TplRecordDump<NSFile_V11::CKnobMapData_11>
{
public:
    static constexpr unsigned char kCommand = NSFile_V11::CKnobMapData_11::kPatchTag;

    CMKnobMapDump() : TplRecordDump(NSFile_V11::CKnobMapData_11::kPatchKnobMap) {}
    // A copy of the map's record.
    explicit CMKnobMapDump(CKnobMap const& map);

    // Applies the dump with CPatch::HandleKnobMapDump.
    void UseOnPatch(CPatch& patch) const override;
};

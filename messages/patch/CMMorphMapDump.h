#pragma once

#include "messages/TplRecordDump.h"
#include "portable/File/NSFile_V11/CMorphMapData_11.h"

class CPatchParamSetting;

// The patch's morph map as a message: the record's chunk, sent and received.
class CMMorphMapDump : public TplRecordDump<NSFile_V11::CMorphMapData_11>
{
public:
    static constexpr unsigned char kCommand = NSFile_V11::CMorphMapData_11::kTag;

    CMMorphMapDump() = default;
    // The morphs of each variation of the set, in its order, that the map
    // also holds; the keyboard morph assignments are left at 0.
    CMMorphMapDump(CPatchParamSetting const& settings, NSFile_V11::CMorphMapData_11 const& map);

    // Applies the dump with CPatch::HandleMorphMapDump.
    void UseOnPatch(CPatch& patch) const override;
};

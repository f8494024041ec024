#pragma once

#include "messages/TplRecordDump.h"
#include "portable/File/NSFile_V11/CMorphMapData_11.h"

// The patch's morph map as a message: the record's chunk, sent and received.
class CMMorphMapDump : public TplRecordDump<NSFile_V11::CMorphMapData_11>
{
public:
    static constexpr unsigned char kCommand = NSFile_V11::CMorphMapData_11::kTag;

    CMMorphMapDump() = default;
};

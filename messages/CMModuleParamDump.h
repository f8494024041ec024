#pragma once

#include "messages/TplRecordDump.h"
#include "portable/File/NSFile_V11/CModuleParamData_11.h"

// The parameter values of the modules of one area as a message: the record's chunk, sent and
// received.
class CMModuleParamDump : public TplRecordDump<NSFile_V11::CModuleParamData_11>
{
public:
    static constexpr unsigned char kCommand = NSFile_V11::CModuleParamData_11::kTag;

    // The voice area.
    CMModuleParamDump() = default;
    explicit CMModuleParamDump(NSFile_V7::EContext context) : TplRecordDump(context) {}
};

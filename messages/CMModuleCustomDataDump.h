#pragma once

#include "messages/TplRecordDump.h"
#include "portable/File/NSFile_V11/CModuleCustomData_11.h"

// The custom data of the modules of one area as a message: the record's chunk, sent and received.
class CMModuleCustomDataDump : public TplRecordDump<NSFile_V11::CModuleCustomData_11>
{
public:
    static constexpr unsigned char kCommand = NSFile_V11::CModuleCustomData_11::kTag;

    // The voice area.
    CMModuleCustomDataDump() = default;
    explicit CMModuleCustomDataDump(NSFile_V7::EContext context) : TplRecordDump(context) {}
};

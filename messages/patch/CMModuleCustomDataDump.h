#pragma once

#include "messages/TplRecordDump.h"
#include "portable/File/NSFile_V11/CModuleCustomData_11.h"

class CPatchData;

// The custom data of the modules of one area as a message: the record's chunk, sent and received.
class CMModuleCustomDataDump : public TplRecordDump<NSFile_V11::CModuleCustomData_11>
{
public:
    static constexpr unsigned char kCommand = NSFile_V11::CModuleCustomData_11::kTag;

    // The voice area.
    CMModuleCustomDataDump() = default;
    explicit CMModuleCustomDataDump(NSFile_V7::EContext context) : TplRecordDump(context) {}
    // The custom data of every module that has any (ReadFromModuleList).
    explicit CMModuleCustomDataDump(CPatchData const& content);

    // Adds each module's custom data under its id; empty buffers are left
    // out.
    void ReadFromModuleList(CPatchData const& content);

    // Applies the dump with CPatch::HandleModuleCustomDataDump.
    void UseOnPatch(CPatch& patch) const override;
};

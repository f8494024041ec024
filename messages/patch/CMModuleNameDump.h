#pragma once

#include "messages/TplRecordDump.h"
#include "portable/File/NSFile_V11/CModuleNameData_11.h"

class CPatchData;

// The module names of one area as a message: the record's chunk, sent and received.
class CMModuleNameDump : public TplRecordDump<NSFile_V11::CModuleNameData_11>
{
public:
    static constexpr unsigned char kCommand = NSFile_V11::CModuleNameData_11::kTag;

    // The voice area.
    CMModuleNameDump() = default;
    explicit CMModuleNameDump(NSFile_V7::EContext context) : TplRecordDump(context) {}
    // Every module's id and name (ReadFromModuleList).
    explicit CMModuleNameDump(CPatchData const& content);

    // Adds each module's id and name; an id already held keeps its name.
    void ReadFromModuleList(CPatchData const& content);

    // Applies the dump with CPatch::HandleModuleNameDump.
    void UseOnPatch(CPatch& patch) const override;
};

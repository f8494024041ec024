#pragma once

#include "messages/TplRecordDump.h"
#include "portable/File/NSFile_V11/CModuleData_11.h"

class CPatchData;

// The module list of one area as a message: the record's chunk, sent and received.
class CMModuleDump : public TplRecordDump<NSFile_V11::CModuleData_11>
{
public:
    static constexpr unsigned char kCommand = NSFile_V11::CModuleData_11::kTag;

    // The voice area.
    CMModuleDump() = default;
    explicit CMModuleDump(NSFile_V7::EContext context) : TplRecordDump(context) {}
    // Every module of the area, in its module order, with its type, id, grid
    // place, colour, band width, part selector values and mutator lock.
    explicit CMModuleDump(CPatchData const& content);

    // Applies the dump with CPatch::HandleModuleDump.
    void UseOnPatch(CPatch& patch) const override;
};

#pragma once

#include "messages/TplRecordDump.h"
#include "portable/File/NSFile_V11/CCableData_11.h"

class CPatchData;

// The cable list of one area as a message: the record's chunk, sent and received.
class CMCableDump : public TplRecordDump<NSFile_V11::CCableData_11>
{
public:
    static constexpr unsigned char kCommand = NSFile_V11::CCableData_11::kTag;

    // The voice area.
    CMCableDump() = default;
    explicit CMCableDump(NSFile_V7::EContext context) : TplRecordDump(context) {}
    // Every cable segment of the area (ReadCables).
    explicit CMCableDump(CPatchData const& content);

    // Appends every cable segment of the area with its colour, in the tree
    // order of the area's cable tree.
    void ReadCables(CPatchData const& content);

    // Applies the dump with CPatch::HandleCableDump.
    void UseOnPatch(CPatch& patch) const override;
};

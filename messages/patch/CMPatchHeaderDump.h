#pragma once

#include "messages/TplRecordDump.h"
#include "portable/File/NSFile_V11/CPatchHeaderData_11.h"

// The patch header as a message: the record's chunk, sent and received.
class CMPatchHeaderDump : public TplRecordDump<NSFile_V11::CPatchHeaderData_11>
{
public:
    static constexpr unsigned char kCommand = NSFile_V11::CPatchHeaderData_11::kTag;

    CMPatchHeaderDump() = default;
    // A copy of every field of the header.
    explicit CMPatchHeaderDump(const NSFile_V11::CPatchHeaderData_11& header)
        : TplRecordDump(header)
    {
    }

    // Applies the dump with CPatch::HandlePatchHeaderDump.
    void UseOnPatch(CPatch& patch) const override;
};

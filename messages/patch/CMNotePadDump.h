#pragma once

#include "messages/TplRecordDump.h"
#include "portable/File/NSFile_V11/CTextpadData_11.h"

// The patch's note text as a message: the record's chunk, sent and received.
class CMNotePadDump : public TplRecordDump<NSFile_V11::CTextpadData_11>
{
public:
    static constexpr unsigned char kCommand = NSFile_V11::CTextpadData_11::kTag;

    // An empty text.
    CMNotePadDump() = default;
    explicit CMNotePadDump(const NSFile_V11::CTextpadData_11& text) : TplRecordDump(text) {}

    // Applies the dump with CPatch::HandleNotePadDump.
    void UseOnPatch(CPatch& patch) const override;
};

#pragma once

#include "messages/TplRecordDump.h"
#include "portable/File/NSFile_V11/CCurrentVoiceData_11.h"

// The notes the patch currently holds as a message: the record's chunk, sent and received.
class CMCurrentNotesDump : public TplRecordDump<NSFile_V11::CCurrentVoiceData_11>
{
public:
    static constexpr unsigned char kCommand = NSFile_V11::CCurrentVoiceData_11::kTag;

    // One default voice per area.
    CMCurrentNotesDump() = default;
    explicit CMCurrentNotesDump(const NSFile_V11::CCurrentVoiceData_11& notes)
        : TplRecordDump(notes)
    {
    }

    // Applies the dump with CPatch::HandleCurrentNotesDump.
    void UseOnPatch(CPatch& patch) const override;
};

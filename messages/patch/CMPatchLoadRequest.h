#pragma once

#include "messages/NSFile_V7/EContext.h"
#include "messages/TplFieldMolecule.h"

// Asks how much of the DSP resources one area of the patch uses: 0x71, a
// request; one byte, 1 for the voice area and 0 for any other context.
// Answered by CMPatchLoad.
class CMPatchLoadRequest
    : public TplFieldMolecule<CMPatchLoadRequest, CMolecule, EFieldWays::kWriteOnly>
{
    friend TplFieldMolecule;

    // The message's one field list, in wire order; only writing walks it.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kRequest, kMSBZero);
        fields.Byte(self.fContext == NSFile_V7::kVoiceArea);
    }

public:
    static constexpr unsigned char kCommand = 0x71;

    explicit CMPatchLoadRequest(NSFile_V7::EContext context) : fContext(context) {}

    NSFile_V7::EContext GetContext() const { return fContext; }

private:
    NSFile_V7::EContext fContext;
};

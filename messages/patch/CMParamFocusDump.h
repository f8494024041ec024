#pragma once

#include "messages/CMoleculeBuilder.h"
#include "messages/NSFile_V7/CParamSpec.h"
#include "messages/NSFile_V7/EContext.h"
#include "messages/TplFieldMolecule.h"
#include "messages/TplMoleculeBuilder.h"

#include <memory>

// The parameter that has the focus: 0x2F, real-time, every byte below 0x80.
// Body: a flag byte (always 0 when sent), context, module id, parameter. Sent
// and received (the answer to CMParamFocusRequest).
class CMParamFocusDump : public TplFieldMolecule<CMParamFocusDump>
{
    friend TplFieldMolecule;

    // The message's one field list, which writing and reading both walk.
    // A non-zero flag byte sets the flag; a context above 2 refuses the
    // molecule (XMMalformedMolecule); the top bits of module id and
    // parameter are skipped.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kRealTime, kMSBZero);
        fields.FlagSentAsZero(self.fFlag);
        fields.Context(self.fContext);
        fields.ByteReadAsSevenBits(self.fModuleId);
        fields.ByteReadAsSevenBits(self.fParam);
    }

public:
    static constexpr unsigned char kCommand = 0x2F;

    CMParamFocusDump() = default;
    CMParamFocusDump(NSFile_V7::EContext context, unsigned char moduleId, unsigned char param)
        : fContext(context), fModuleId(moduleId), fParam(param)
    {
    }
    explicit CMParamFocusDump(const NSFile_V7::CParamSpec& spec)
        : CMParamFocusDump(spec.fContext, spec.fModuleId, spec.fParamNumber)
    {
    }

    bool GetFlag() const { return fFlag; }
    NSFile_V7::EContext GetContext() const { return fContext; }
    unsigned char GetModuleId() const { return fModuleId; }
    unsigned char GetParam() const { return fParam; }

    // Applies the dump with CPatch::HandleParamFocusDump.
    void UseOnPatch(CPatch& patch) const override;

private:
    bool fFlag = false;
    NSFile_V7::EContext fContext = NSFile_V7::kVoiceArea;
    unsigned char fModuleId = 0;
    unsigned char fParam = 0;
};

// Builds the received form of CMParamFocusDump; its bubbles go to the patch.
using CMBParamFocusDump =
    TplMoleculeBuilder<CMParamFocusDump, CMParamFocusDump::kCommand, CMoleculeBuilder::kPatch>;

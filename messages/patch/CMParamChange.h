#pragma once

#include "messages/CMoleculeBuilder.h"
#include "messages/NSFile_V7/EContext.h"
#include "messages/TplFieldMolecule.h"
#include "messages/TplMoleculeBuilder.h"

#include <memory>

// A parameter value of one module in one parameter setting (127: every
// setting): 0x40, real-time, every byte below 0x80. Body: context, module id,
// parameter, value, parameter setting. Sent and received.
class CMParamChange : public TplFieldMolecule<CMParamChange>
{
    friend TplFieldMolecule;

    // The message's one field list, which writing and reading both walk.
    // A context above 2 refuses the molecule (XMMalformedMolecule); the
    // other bytes are taken as they are.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kRealTime, kMSBZero);
        fields.Context(self.fContext);
        fields.Byte(self.fModuleId);
        fields.Byte(self.fParam);
        fields.Byte(self.fValue);
        fields.Byte(self.fSetting);
    }

public:
    static constexpr unsigned char kCommand = 0x40;

    CMParamChange() = default;
    CMParamChange(NSFile_V7::EContext context, unsigned char moduleId, unsigned char param,
                  unsigned char value, unsigned char setting)
        : fContext(context), fModuleId(moduleId), fParam(param), fValue(value), fSetting(setting)
    {
    }

    NSFile_V7::EContext GetContext() const { return fContext; }
    unsigned char GetModuleId() const { return fModuleId; }
    unsigned char GetParam() const { return fParam; }
    unsigned char GetValue() const { return fValue; }
    unsigned char GetParamSetting() const { return fSetting; }

    // Applied by CPatch::HandleParamChange.
    void UseOnPatch(CPatch& patch) const override;

private:
    NSFile_V7::EContext fContext = NSFile_V7::kVoiceArea;
    unsigned char fModuleId = 0;
    unsigned char fParam = 0;
    unsigned char fValue = 0;
    unsigned char fSetting = 0;
};

// Builds the received form of CMParamChange; its bubbles go to the patch.
using CMBParamChange =
    TplMoleculeBuilder<CMParamChange, CMParamChange::kCommand, CMoleculeBuilder::kPatch>;

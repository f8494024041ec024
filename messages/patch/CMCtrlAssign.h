#pragma once

#include "messages/CMoleculeBuilder.h"
#include "messages/NSFile_V7/CParamSpec.h"
#include "messages/NSFile_V7/EContext.h"
#include "messages/TplFieldMolecule.h"
#include "messages/TplMoleculeBuilder.h"

#include <memory>

// Assigns a MIDI controller (0..119) to a parameter: 0x22, ordinary, bytes
// may use their top bit. Body: context, module id, parameter, then a zero bit
// and the controller in 7 bits. Sent and received.
class CMCtrlAssign : public TplFieldMolecule<CMCtrlAssign>
{
    friend TplFieldMolecule;

    // The message's one field list, which writing and reading both walk.
    // A context above 2 refuses the molecule (XMMalformedMolecule); the top
    // bit of the controller byte is skipped.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kOrdinary, kMSBUsed);
        fields.Context(self.fContext);
        fields.Byte(self.fModuleId);
        fields.Byte(self.fParam);
        fields.SevenBits(self.fCtrl);
    }

public:
    static constexpr unsigned char kCommand = 0x22;

    CMCtrlAssign() = default;
    CMCtrlAssign(NSFile_V7::EContext context, unsigned char moduleId, unsigned char param,
                 unsigned char ctrl)
        : fContext(context), fModuleId(moduleId), fParam(param), fCtrl(ctrl)
    {
    }
    CMCtrlAssign(const NSFile_V7::CParamSpec& spec, unsigned char ctrl)
        : CMCtrlAssign(spec.fContext, spec.fModuleId, spec.fParamNumber, ctrl)
    {
    }

    NSFile_V7::EContext GetContext() const { return fContext; }
    unsigned char GetModuleId() const { return fModuleId; }
    unsigned char GetParam() const { return fParam; }
    unsigned char GetCtrl() const { return fCtrl; }

    // Applied by CPatch::HandleCtrlAssign.
    void UseOnPatch(CPatch& patch) const override;

private:
    NSFile_V7::EContext fContext = NSFile_V7::kVoiceArea;
    unsigned char fModuleId = 0;
    unsigned char fParam = 0;
    unsigned char fCtrl = 0;
};

// Builds the received form of CMCtrlAssign; its bubbles go to the patch.
using CMBCtrlAssign =
    TplMoleculeBuilder<CMCtrlAssign, CMCtrlAssign::kCommand, CMoleculeBuilder::kPatch>;

#pragma once

#include "messages/CMoleculeBuilder.h"
#include "messages/NSFile_V11/CBarbTargetSpec.h"
#include "messages/NSFile_V11/EDeviceAssignType.h"
#include "messages/NSFile_V7/EContext.h"
#include "messages/TplFieldMolecule.h"
#include "messages/TplMoleculeBuilder.h"
#include "portable/File/NSFile_V11/CKnobMapData_11.h"

#include <memory>

// Assigns a knob of the patch's knob map to a parameter or LED of a module:
// 0x25, ordinary, bytes may use their top bit. Body: module id, parameter, a
// packed byte (context in 2 bits, device assign type in 2 bits, 4 zero bits),
// then the knob as a 16-bit big-endian word. Sent and received.
class CMKnobAssign : public TplFieldMolecule<CMKnobAssign>
{
    friend TplFieldMolecule;

    // The message's one field list, which writing and reading both walk.
    // Context bits 3 name no area and refuse the molecule
    // (XMMalformedMolecule); a type above 1 reads as 1, counted in
    // CLimit::gLimitCnt; a knob word above 119 reads as none (120), not
    // counted.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kOrdinary, kMSBUsed);
        fields.Byte(self.fModuleId);
        fields.Byte(self.fParam);
        fields.ContextBits(self.fContext);
        fields.AssignType(self.fType);
        fields.Word(self.fKnob);
    }

public:
    static constexpr unsigned char kCommand = 0x25;

    CMKnobAssign() = default;
    CMKnobAssign(NSFile_V7::EContext context, unsigned char moduleId,
                 NSFile_V11::EDeviceAssignType type, unsigned char param, NSFile_V11::TKnob knob)
        : fContext(context), fModuleId(moduleId), fParam(param), fType(type), fKnob(knob)
    {
    }
    // The target's slot is ignored.
    CMKnobAssign(const NSFile_V11::CBarbTargetSpec& target, NSFile_V11::TKnob knob)
        : CMKnobAssign(target.fParamSpec.fContext, target.fParamSpec.fModuleId, target.fAssignType,
                       target.fParamSpec.fParamNumber, knob)
    {
    }

    NSFile_V7::EContext GetContext() const { return fContext; }
    unsigned char GetModuleId() const { return fModuleId; }
    unsigned char GetParam() const { return fParam; }
    NSFile_V11::EDeviceAssignType GetAssignType() const { return fType; }
    NSFile_V11::TKnob GetKnob() const { return fKnob; }

    // Applied by CPatch::HandleKnobAssign.
    void UseOnPatch(CPatch& patch) const override;

private:
    NSFile_V7::EContext fContext = NSFile_V7::kVoiceArea;
    unsigned char fModuleId = 0;
    unsigned char fParam = 0;
    NSFile_V11::EDeviceAssignType fType = NSFile_V11::kAssignParameter;
    NSFile_V11::TKnob fKnob{NSFile_V11::TKnob::kNone};
};

// Builds the received form of CMKnobAssign; its bubbles go to the patch.
using CMBKnobAssign =
    TplMoleculeBuilder<CMKnobAssign, CMKnobAssign::kCommand, CMoleculeBuilder::kPatch>;

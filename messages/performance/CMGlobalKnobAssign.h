#pragma once

#include "messages/CMoleculeBuilder.h"
#include "messages/NSFile_V11/CBarbTargetSpec.h"
#include "messages/NSFile_V11/EDeviceAssignType.h"
#include "messages/NSFile_V7/EContext.h"
#include "messages/TplFieldMolecule.h"
#include "messages/TplMoleculeBuilder.h"
#include "portable/File/NSFile_V11/CKnobMapData_11.h"
#include "portable/Utility/CRange.h"

// Assigns a global knob of the performance to a parameter or LED of a module
// in a slot: 0x1C, ordinary, bytes may use their top bit. Body: a packed byte
// (device assign type in 2 bits, slot in 2 bits, context in 2 bits, 2 zero
// bits), module id, parameter, then the knob as a 16-bit big-endian word.
// Sent and received. Its destination is the performance, so that it may stand
// in a patch's undo/redo pairs.
class CMGlobalKnobAssign : public TplFieldMolecule<CMGlobalKnobAssign>
{
    friend TplFieldMolecule;

    // The message's one field list, which writing and reading both walk.
    // Only the low two bits of the slot travel: a slot of none is written as
    // slot A.
    // A type above 1 reads as 1, counted in CLimit::gLimitCnt; context bits
    // 3 name no area and refuse the molecule (XMMalformedMolecule); a knob
    // word above 119 reads as none (120), not counted.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kOrdinary, kMSBUsed);
        fields.AssignType(self.fType);
        fields.Bits(2, self.fSlot);
        fields.ContextBits(self.fContext);
        fields.Byte(self.fModuleId);
        fields.Byte(self.fParam);
        fields.Word(self.fKnob);
    }

public:
    static constexpr unsigned char kCommand = 0x1C;

    using TSlot = NSFile_V11::CBarbTargetSpec::TSlot;
    using TSlotNumber = CRange<unsigned char, (unsigned char)0, 3, TagSlotNumber>;

    CMGlobalKnobAssign() : TplFieldMolecule(kDestinationPerformance) {}
    CMGlobalKnobAssign(const NSFile_V11::CBarbTargetSpec& target, NSFile_V11::TKnob knob)
        : TplFieldMolecule(kDestinationPerformance), fSlot(target.fSlot),
          fContext(target.fParamSpec.fContext), fModuleId(target.fParamSpec.fModuleId),
          fParam(target.fParamSpec.fParamNumber), fType(target.fAssignType), fKnob(knob)
    {
    }
    CMGlobalKnobAssign(TSlotNumber slot, NSFile_V7::EContext context, unsigned char moduleId,
                       NSFile_V11::EDeviceAssignType type, unsigned char param,
                       NSFile_V11::TKnob knob)
        : TplFieldMolecule(kDestinationPerformance), fSlot(slot.fValue), fContext(context),
          fModuleId(moduleId), fParam(param), fType(type), fKnob(knob)
    {
    }

    TSlot GetSlot() const { return fSlot; }
    NSFile_V7::EContext GetContext() const { return fContext; }
    unsigned char GetModuleId() const { return fModuleId; }
    unsigned char GetParam() const { return fParam; }
    NSFile_V11::EDeviceAssignType GetAssignType() const { return fType; }
    NSFile_V11::TKnob GetKnob() const { return fKnob; }
    // The knob's target: slot, parameter spec and assign type.
    NSFile_V11::CBarbTargetSpec GetTarget() const
    {
        return NSFile_V11::CBarbTargetSpec(fSlot, fContext, fModuleId, fParam, fType);
    }

    void UseOnPerformance(CPerformance& performance) const override;

private:
    TSlot fSlot{TSlot::kNone};
    NSFile_V7::EContext fContext = NSFile_V7::kVoiceArea;
    unsigned char fModuleId = 0;
    unsigned char fParam = 0;
    NSFile_V11::EDeviceAssignType fType = NSFile_V11::kAssignParameter;
    NSFile_V11::TKnob fKnob{NSFile_V11::TKnob::kNone};
};

// Builds the received form of CMGlobalKnobAssign; its bubbles go to the
// performance.
using CMBGlobalKnobAssign = TplMoleculeBuilder<CMGlobalKnobAssign, CMGlobalKnobAssign::kCommand,
                                               CMoleculeBuilder::kPerformance>;

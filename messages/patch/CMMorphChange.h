#pragma once

#include "messages/CMoleculeBuilder.h"
#include "messages/NSFile_V7/CParamSpec.h"
#include "messages/NSFile_V7/EContext.h"
#include "messages/TplFieldMolecule.h"
#include "portable/File/NSFile_V11/CMorphMapData_11.h"

#include <cstdint>
#include <memory>

// The morph amount of one parameter in one morph group and parameter setting
// (127: every setting): 0x43, real-time when its flag says so, else ordinary;
// every byte below 0x80. Body: context, module id, parameter, morph group,
// magnitude of the amount, sign byte (1 when negative), parameter setting.
// Sent and received.
class CMMorphChange : public TplFieldMolecule<CMMorphChange>
{
    friend TplFieldMolecule;

    // The message's one field list, which writing and reading both walk.
    // A context above 2 refuses the molecule (XMMalformedMolecule); a group
    // above 8 reads as none, not counted; any non-zero sign byte negates. The
    // real-time flag is not on the wire and stays as built.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, self.fRealTime ? kRealTime : kOrdinary, kMSBZero);
        fields.Context(self.fContext);
        fields.Byte(self.fModuleId);
        fields.Byte(self.fParam);
        fields.Byte(self.fGroup);
        fields.MagnitudeAndSign(self.fAmount);
        fields.Byte(self.fSetting);
    }

public:
    static constexpr unsigned char kCommand = 0x43;
    using TMorphGroup = NSFile_V11::CMorphMapData_11::TMorphGroup;

    // Setting 0, context 1, module 0, parameter 0, no group, amount 0.
    explicit CMMorphChange(bool realTime) : fRealTime(realTime) {}
    CMMorphChange(unsigned char setting, NSFile_V7::EContext context, unsigned char moduleId,
                  unsigned char param, const TMorphGroup& group, char amount, bool realTime);
    CMMorphChange(unsigned char setting, const NSFile_V7::CParamSpec& spec,
                  const TMorphGroup& group, char amount, bool realTime);

    unsigned char GetParamSetting() const { return fSetting; }
    NSFile_V7::EContext GetContext() const { return fContext; }
    unsigned char GetModuleId() const { return fModuleId; }
    unsigned char GetParam() const { return fParam; }
    TMorphGroup GetMorphGroup() const { return fGroup; }
    std::int8_t GetAmount() const { return fAmount; }
    bool IsRealTime() const { return fRealTime; }

    // Applied by CPatch::HandleMorphChange.
    void UseOnPatch(CPatch& patch) const override;

private:
    unsigned char fSetting = 0;
    NSFile_V7::EContext fContext = NSFile_V7::kVoiceArea;
    unsigned char fModuleId = 0;
    unsigned char fParam = 0;
    TMorphGroup fGroup{TMorphGroup::kNone};
    std::int8_t fAmount = 0;
    bool fRealTime;
};

// Builds the received form of CMMorphChange, which counts as real-time; its
// bubbles go to the patch.
class CMBMorphChange : public CMoleculeBuilder
{
public:
    CMBMorphChange() : CMoleculeBuilder(kPatch) {}

    unsigned char GetId() const override { return CMMorphChange::kCommand; }
    std::unique_ptr<CMolecule> BuildMolecule() const override
    {
        return std::make_unique<CMMorphChange>(true);
    }
};

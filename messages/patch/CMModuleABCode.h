#pragma once

#include "messages/NSFile_V11/EModuleBandWidth.h"
#include "messages/TplFieldMolecule.h"
#include "messages/patch/CMModuleMoleculeABC.h"

// Sets a module's band width: 0x2A, ordinary, bytes may use their top bit;
// context, module id, band width.
class CMModuleABCode
    : public TplFieldMolecule<CMModuleABCode, CMModuleMoleculeABC, EFieldWays::kWriteOnly>
{
    friend TplFieldMolecule;

    // The message's one field list, in wire order; only writing walks it.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kOrdinary, kMSBUsed);
        ContextAndId(self, fields);
        fields.Byte(self.fBandWidth);
    }

public:
    static constexpr unsigned char kCommand = 0x2A;

    CMModuleABCode() = default;
    CMModuleABCode(NSFile_V7::EContext context, unsigned char moduleId,
                   NSFile_V11::EModuleBandWidth bandWidth)
        : TplFieldMolecule(context, moduleId), fBandWidth(bandWidth)
    {
    }

    NSFile_V11::EModuleBandWidth GetBandWidth() const { return fBandWidth; }

    // Applied by CPatch::HandleModuleABCode.
    void UseOnPatch(CPatch& patch) const override;

private:
    NSFile_V11::EModuleBandWidth fBandWidth = NSFile_V11::kControlRate;
};

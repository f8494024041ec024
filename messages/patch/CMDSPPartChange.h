#pragma once

#include "messages/TplFieldMolecule.h"
#include "messages/patch/CMModuleMoleculeABC.h"

// Sets one part selector of a module (its DSP code group for that selector):
// 0x2B, ordinary, bytes may use their top bit; context, module id, selector
// number, selector value.
class CMDSPPartChange
    : public TplFieldMolecule<CMDSPPartChange, CMModuleMoleculeABC, EFieldWays::kWriteOnly>
{
    friend TplFieldMolecule;

    // The message's one field list, in wire order; only writing walks it.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kOrdinary, kMSBUsed);
        ContextAndId(self, fields);
        fields.Byte(self.fSelector);
        fields.Byte(self.fValue);
    }

public:
    static constexpr unsigned char kCommand = 0x2B;

    CMDSPPartChange() = default;
    CMDSPPartChange(NSFile_V7::EContext context, unsigned char moduleId, unsigned char selector,
                    unsigned char value)
        : TplFieldMolecule(context, moduleId), fSelector(selector), fValue(value)
    {
    }

    unsigned char GetSelector() const { return fSelector; }
    unsigned char GetValue() const { return fValue; }

    // Applied by CPatch::HandleModuleDSPGroup.
    void UseOnPatch(CPatch& patch) const override;

private:
    unsigned char fSelector = 0;
    unsigned char fValue = 0;
};

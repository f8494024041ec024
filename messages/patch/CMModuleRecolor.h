#pragma once

#include "messages/NSFile_V11/EModuleColor.h"
#include "messages/TplFieldMolecule.h"
#include "messages/patch/CMModuleMoleculeABC.h"

// Gives a module a panel colour: 0x31, ordinary, bytes may use their top bit;
// context, module id, colour.
class CMModuleRecolor
    : public TplFieldMolecule<CMModuleRecolor, CMModuleMoleculeABC, EFieldWays::kWriteOnly>
{
    friend TplFieldMolecule;

    // The message's one field list, in wire order; only writing walks it.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kOrdinary, kMSBUsed);
        ContextAndId(self, fields);
        fields.Byte(self.fColor);
    }

public:
    static constexpr unsigned char kCommand = 0x31;

    CMModuleRecolor() = default;
    CMModuleRecolor(NSFile_V7::EContext context, unsigned char moduleId,
                    NSFile_V11::EModuleColor color)
        : TplFieldMolecule(context, moduleId), fColor(color)
    {
    }

    NSFile_V11::EModuleColor GetColor() const { return fColor; }

    // Applied by CPatch::HandleModuleRecolor.
    void UseOnPatch(CPatch& patch) const override;

private:
    NSFile_V11::EModuleColor fColor = NSFile_V11::kModuleColor0;
};

#pragma once

#include "messages/TplFieldMolecule.h"
#include "messages/patch/CMModuleMoleculeABC.h"

// Deletes a module from its area: 0x32, ordinary, bytes may use their top
// bit; context, module id.
class CMModuleDelete
    : public TplFieldMolecule<CMModuleDelete, CMModuleMoleculeABC, EFieldWays::kWriteOnly>
{
    friend TplFieldMolecule;

    // The message's one field list, in wire order; only writing walks it.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kOrdinary, kMSBUsed);
        ContextAndId(self, fields);
    }

public:
    static constexpr unsigned char kCommand = 0x32;

    CMModuleDelete(NSFile_V7::EContext context, unsigned char moduleId)
        : TplFieldMolecule(context, moduleId)
    {
    }

    // Applied by CPatch::HandleModuleDelete.
    void UseOnPatch(CPatch& patch) const override;
};

#pragma once

#include "messages/CMoleculeBuilder.h"
#include "messages/TplFieldMolecule.h"
#include "messages/TplMoleculeBuilder.h"

#include <memory>

// Copies one parameter setting (variation) onto another: 0x44, ordinary,
// every byte below 0x80; source setting, target setting. Sent and received.
class CMParamSettingCopy : public TplFieldMolecule<CMParamSettingCopy>
{
    friend TplFieldMolecule;

    // The message's one field list, which writing and reading both walk.
    // Reading takes both bytes whole, not masked.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kOrdinary, kMSBZero);
        fields.Byte(self.fSource);
        fields.Byte(self.fTarget);
    }

public:
    static constexpr unsigned char kCommand = 0x44;

    CMParamSettingCopy() = default;
    CMParamSettingCopy(unsigned char source, unsigned char target)
        : fSource(source), fTarget(target)
    {
    }

    unsigned char GetSource() const { return fSource; }
    unsigned char GetTarget() const { return fTarget; }

    // Applied by CPatch::HandleParamSettingCopy.
    void UseOnPatch(CPatch& patch) const override;

private:
    unsigned char fSource = 0;
    unsigned char fTarget = 0;
};

// Builds the received form of CMParamSettingCopy; its bubbles go to the patch.
using CMBParamSettingCopy =
    TplMoleculeBuilder<CMParamSettingCopy, CMParamSettingCopy::kCommand, CMoleculeBuilder::kPatch>;

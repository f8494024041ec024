#pragma once

#include "messages/CMoleculeBuilder.h"
#include "messages/TplFieldMolecule.h"
#include "messages/TplMoleculeBuilder.h"

#include <memory>

// The focused parameter setting (variation) of the patch: 0x6A, ordinary,
// every byte below 0x80; the setting byte. Sent and received.
class CMParamSettingFocus : public TplFieldMolecule<CMParamSettingFocus>
{
    friend TplFieldMolecule;

    // The message's one field list, which writing and reading both walk.
    // Reading skips the top bit of the setting byte.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kOrdinary, kMSBZero);
        fields.ByteReadAsSevenBits(self.fSetting);
    }

public:
    static constexpr unsigned char kCommand = 0x6A;

    CMParamSettingFocus() = default;
    explicit CMParamSettingFocus(const unsigned char& setting) : fSetting(setting) {}

    unsigned char GetParamSetting() const { return fSetting; }

    // Applied by CPatch::HandleParamSettingFocus.
    void UseOnPatch(CPatch& patch) const override;

private:
    unsigned char fSetting = 0;
};

// Builds the received form of CMParamSettingFocus; its bubbles go to the
// patch.
using CMBParamSettingFocus = TplMoleculeBuilder<CMParamSettingFocus, CMParamSettingFocus::kCommand,
                                                CMoleculeBuilder::kPatch>;

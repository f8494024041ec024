#pragma once

#include "messages/CMolecule.h"
#include "messages/CMoleculeBuilder.h"
#include "messages/TplMoleculeBuilder.h"

#include <memory>

// The focused parameter setting (variation) of the patch: 0x6A, ordinary,
// every byte below 0x80; the setting byte. Sent and received.
class CMParamSettingFocus : public CMolecule
{
    // The message's one field list, which writing and reading both walk.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields);

public:
    static constexpr unsigned char kCommand = 0x6A;

    CMParamSettingFocus() = default;
    explicit CMParamSettingFocus(const unsigned char& setting) : fSetting(setting) {}

    unsigned char GetParamSetting() const { return fSetting; }

    void WriteStream(CMIDIOutStream& stream) const override;
    // The top bit of the setting byte is skipped.
    void ReadStream(CMIDIInStream& stream) override;
    using CMolecule::ReadStream;
    using CMolecule::WriteStream;
    // Applied by CPatch::HandleParamSettingFocus.
    void UseOnPatch(CPatch& patch) const override;

private:
    unsigned char fSetting = 0;
};

// Builds the received form of CMParamSettingFocus; its bubbles go to the
// patch.
using CMBParamSettingFocus = TplMoleculeBuilder<CMParamSettingFocus, CMParamSettingFocus::kCommand,
                                                CMoleculeBuilder::kPatch>;

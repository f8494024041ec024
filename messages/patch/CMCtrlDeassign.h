#pragma once

#include "messages/CMoleculeBuilder.h"
#include "messages/TplFieldMolecule.h"
#include "messages/TplMoleculeBuilder.h"

#include <memory>

// Frees a MIDI controller of the patch's controller map: 0x23, ordinary,
// every byte below 0x80; a zero bit and the controller in 7 bits. Sent and
// received.
class CMCtrlDeassign : public TplFieldMolecule<CMCtrlDeassign>
{
    friend TplFieldMolecule;

    // The message's one field list, which writing and reading both walk.
    // Reading skips the top bit of the controller byte.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kOrdinary, kMSBZero);
        fields.SevenBits(self.fCtrl);
    }

public:
    static constexpr unsigned char kCommand = 0x23;

    CMCtrlDeassign() = default;
    explicit CMCtrlDeassign(unsigned char ctrl) : fCtrl(ctrl) {}

    unsigned char GetCtrl() const { return fCtrl; }

    // Applied by CPatch::HandleCtrlDeassign.
    void UseOnPatch(CPatch& patch) const override;

private:
    unsigned char fCtrl = 0;
};

// Builds the received form of CMCtrlDeassign; its bubbles go to the patch.
using CMBCtrlDeassign =
    TplMoleculeBuilder<CMCtrlDeassign, CMCtrlDeassign::kCommand, CMoleculeBuilder::kPatch>;

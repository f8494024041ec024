#pragma once

#include "messages/TplFieldMolecule.h"
#include "messages/patch/CMCableABC.h"

// Gives the cable between two connectors of one area a new colour: 0x54,
// ordinary, bytes may use their top bit. Flag byte from the top: 4 zero bits,
// the voice bit, the colour in 3 bits; then both connectors.
class CMCableRecolor : public TplFieldMolecule<CMCableRecolor, CMCableABC, EFieldWays::kWriteOnly>
{
    friend TplFieldMolecule;

    // The message's one field list, in wire order; only writing walks it.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kOrdinary, kMSBUsed);
        fields.Pad(4);
        fields.Bit(self.IsVoiceArea());
        fields.Bits(3, self.GetSegment().fColor);
        Connectors(self, fields);
    }

public:
    static constexpr unsigned char kCommand = 0x54;

    CMCableRecolor(NSFile_V7::EContext context, const NSFile_V7::CConnector& first,
                   const NSFile_V7::CConnector& second, NSFile_V11::ECableColor color);

    // Applied by CPatch::HandleCableRecolor.
    void UseOnPatch(CPatch& patch) const override;
};

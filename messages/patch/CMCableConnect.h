#pragma once

#include "messages/TplFieldMolecule.h"
#include "messages/patch/CMCableABC.h"

// Connects a cable between two connectors of one area: 0x50, ordinary, bytes
// may use their top bit. Flag byte from the top: 3 zero bits, the single-edit
// bit, the voice bit, the colour in 3 bits; then both connectors.
class CMCableConnect : public TplFieldMolecule<CMCableConnect, CMCableABC, EFieldWays::kWriteOnly>
{
    friend TplFieldMolecule;

    // The message's one field list, in wire order; only writing walks it.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kOrdinary, kMSBUsed);
        fields.Pad(3);
        fields.Bit(self.fPartOfDump == kSingleEdit);
        fields.Bit(self.IsVoiceArea());
        fields.Bits(3, self.GetSegment().fColor);
        Connectors(self, fields);
    }

public:
    static constexpr unsigned char kCommand = 0x50;

    CMCableConnect() = default;
    CMCableConnect(NSFile_V7::EContext context, const NSFile_V11::CCableSegmentSpec& segment,
                   EPartOfDump partOfDump);
    CMCableConnect(NSFile_V7::EContext context, const NSFile_V7::CConnector& first,
                   const NSFile_V7::CConnector& second, NSFile_V11::ECableColor color,
                   EPartOfDump partOfDump);

    EPartOfDump GetPartOfDump() const { return fPartOfDump; }

    // Applied by CPatch::HandleCableConnect.
    void UseOnPatch(CPatch& patch) const override;

private:
    EPartOfDump fPartOfDump = kSingleEdit;
};

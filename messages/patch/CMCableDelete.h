#pragma once

#include "messages/TplFieldMolecule.h"
#include "messages/patch/CMCableABC.h"

// Deletes the cable between two connectors of one area: 0x51, ordinary, bytes
// may use their top bit. Flag byte from the top: 6 zero bits, the single-edit
// bit, the voice bit; then both connectors.
class CMCableDelete : public TplFieldMolecule<CMCableDelete, CMCableABC, EFieldWays::kWriteOnly>
{
    friend TplFieldMolecule;

    // The message's one field list, in wire order; only writing walks it.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kOrdinary, kMSBUsed);
        fields.Pad(6);
        fields.Bit(self.fPartOfDump == kSingleEdit);
        fields.Bit(self.IsVoiceArea());
        Connectors(self, fields);
    }

public:
    static constexpr unsigned char kCommand = 0x51;

    CMCableDelete() = default;
    // The segment's colour is 0.
    CMCableDelete(NSFile_V7::EContext context, const NSFile_V7::CConnector& first,
                  const NSFile_V7::CConnector& second, EPartOfDump partOfDump);

    EPartOfDump GetPartOfDump() const { return fPartOfDump; }

    // Applied by CPatch::HandleCableDelete.
    void UseOnPatch(CPatch& patch) const override;

private:
    EPartOfDump fPartOfDump = kSingleEdit;
};

#pragma once

#include "messages/CMoleculeBuilder.h"
#include "messages/TplFieldMolecule.h"
#include "messages/TplMoleculeBuilder.h"
#include "portable/Utility/CRangeAddOff.h"

// The instrument's focused slot: 0x09, a request, every byte below 0x80. One
// byte: 5 zero bits, a none bit, then the slot in 2 bits (two zero bits for
// none). Sent and received.
class CMSlotFocusDump : public TplFieldMolecule<CMSlotFocusDump>
{
    friend TplFieldMolecule;

    // The message's one field list, which writing and reading both walk.
    // Reading drops the top 5 bits and reads the slot bits in every case: a set
    // none bit with slot bits 0, as the editor writes none, reads as none; a
    // slot in the bits is that slot, whatever the none bit says.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kRequest, kMSBZero);
        fields.Verify(8);
        fields.Pad(5);
        fields.SlotOrNoneBits(self.fSlot);
    }

public:
    static constexpr unsigned char kCommand = 0x09;
    using TSlotOrNone = CRangeAddOff<unsigned char, (unsigned char)0, 3, TagSlotNumber>;

    CMSlotFocusDump() = default;
    explicit CMSlotFocusDump(TSlotOrNone slot) : fSlot(slot) {}

    // 0..3, or 4 for none.
    TSlotOrNone GetSlot() const { return fSlot; }

    void UseOnPerformance(CPerformance& performance) const override;

private:
    TSlotOrNone fSlot{0};
};

// Builds the received form of CMSlotFocusDump; its bubbles go to the
// performance.
using CMBSlotFocusDump =
    TplMoleculeBuilder<CMSlotFocusDump, CMSlotFocusDump::kCommand, CMoleculeBuilder::kPerformance>;

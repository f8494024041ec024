#pragma once

#include "messages/TplFieldMolecule.h"
#include "portable/Utility/CRangeAddOff.h"
#include "portable/Utility/RangeTags.h"

// Asks for the session number of a slot's patch, or of the performance (slot
// 4): 0x35, a request, every byte below 0x80; the slot byte. Only sent; the
// answer is a CMSessionNumberDump.
class CMSessionNumberRequest final
    : public TplFieldMolecule<CMSessionNumberRequest, CMolecule, EFieldWays::kWriteOnly>
{
    friend TplFieldMolecule;

    // The message's one field list, in wire order; only writing walks it.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kRequest, kMSBZero);
        fields.Byte(self.fSlot);
    }

public:
    static constexpr unsigned char kCommand = 0x35;
    using TSlotOrPerformance = CRangeAddOff<unsigned char, (unsigned char)0, 3, TagSlotNumber>;

    explicit CMSessionNumberRequest(TSlotOrPerformance slot) : fSlot(slot) {}

    TSlotOrPerformance GetSlot() const { return fSlot; }

private:
    TSlotOrPerformance fSlot;
};

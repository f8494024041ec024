#pragma once

#include "messages/TplFieldMolecule.h"
#include "messages/flash/FlashFields.h"
#include "portable/Port/CFlashEntry.h"

// A flash command between a slot and a location (load and store): the
// command byte, the slot (4 = none: the performance), the bank and the
// location. Sent as an ordinary message, every byte below 0x80. Never
// received (no builder); ReadStream reads the sent form back.
template <unsigned char kId>
class TplFlashSlotCommand : public TplFieldMolecule<TplFlashSlotCommand<kId>>
{
    friend TplFieldMolecule<TplFlashSlotCommand>;

public:
    static constexpr unsigned char kCommand = kId;
    using TSlotOrNone = FlashFields::TSlotOrNone;

    TplFlashSlotCommand() = default;
    TplFlashSlotCommand(TSlotOrNone slot, const CFlashEntry& entry) : fSlot(slot), fEntry(entry) {}

    TSlotOrNone GetSlot() const { return fSlot; }
    const CFlashEntry& GetEntry() const { return fEntry; }

private:
    // A slot byte above 3 reads as none.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kId, CMolecule::kOrdinary, CMolecule::kMSBZero);
        fields.Byte(self.fSlot);
        fields.Entry(self.fEntry);
    }

    TSlotOrNone fSlot{0};
    CFlashEntry fEntry;
};

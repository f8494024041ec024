#pragma once

#include "messages/CFieldReader.h"
#include "messages/CFieldWriter.h"
#include "messages/CMolecule.h"
#include "messages/flash/FlashFields.h"
#include "portable/Port/CFlashEntry.h"

// A flash command between a slot and a location (load and store): the
// command byte, the slot (4 = none: the performance), the bank and the
// location. Sent as an ordinary message, every byte below 0x80. Never
// received (no builder); ReadStream reads the sent form back.
template <unsigned char kId> class TplFlashSlotCommand : public CMolecule
{
public:
    static constexpr unsigned char kCommand = kId;
    using TSlotOrNone = FlashFields::TSlotOrNone;

    TplFlashSlotCommand() = default;
    TplFlashSlotCommand(TSlotOrNone slot, const CFlashEntry& entry) : fSlot(slot), fEntry(entry) {}

    TSlotOrNone GetSlot() const { return fSlot; }
    const CFlashEntry& GetEntry() const { return fEntry; }

    void WriteStream(CMIDIOutStream& stream) const override { Fields(*this, CFieldWriter(stream)); }
    void ReadStream(CMIDIInStream& stream) override { Fields(*this, CFieldReader(stream)); }
    using CMolecule::ReadStream;
    using CMolecule::WriteStream;

private:
    // A slot byte above 3 reads as none.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kId, kOrdinary, kMSBZero);
        fields.Byte(self.fSlot);
        fields.Entry(self.fEntry);
    }

    TSlotOrNone fSlot{0};
    CFlashEntry fEntry;
};

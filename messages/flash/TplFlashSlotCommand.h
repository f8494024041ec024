#pragma once

#include "messages/CMolecule.h"
#include "messages/flash/FlashFields.h"
#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"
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

    void WriteStream(CMIDIOutStream& stream) const override
    {
        stream.Initialize(kId, kOrdinary, kMSBZero);
        FlashFields::PutSlot(stream, fSlot);
        FlashFields::PutEntry(stream, fEntry);
    }
    void ReadStream(CMIDIInStream& stream) override
    {
        stream.CheckId(kId);
        fSlot = FlashFields::GetSlot(stream);
        fEntry = FlashFields::GetEntry(stream);
    }
    using CMolecule::ReadStream;
    using CMolecule::WriteStream;

private:
    TSlotOrNone fSlot{0};
    CFlashEntry fEntry;
};

#pragma once

#include "messages/CMolecule.h"
#include "messages/CMoleculeBuilder.h"
#include "messages/TplMoleculeBuilder.h"
#include "portable/Port/CSlotSelectionInfo.h"

// Which slots of the performance are enabled: 0x07, ordinary, every byte
// below 0x80; one byte of 4 zero bits and one bit per slot A..D. Sent and
// received.
class CMSlotSelectionDump : public CMolecule
{
    // The message's one field list, which writing and reading both walk.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields);

public:
    static constexpr unsigned char kCommand = 0x07;

    // Four slots, none enabled.
    CMSlotSelectionDump() : fSelection(CSlotSelectionInfo::kMaxSlots) {}
    explicit CMSlotSelectionDump(const CSlotSelectionInfo& selection) : fSelection(selection) {}

    bool IsSlotEnabled(CSlotSelectionInfo::TSlot slot) const { return fSelection.GetStatus(slot); }

    // Slots at or beyond the selection's slot count are written as 0.
    void WriteStream(CMIDIOutStream& stream) const override;
    // The 4 top bits are dropped.
    void ReadStream(CMIDIInStream& stream) override;
    using CMolecule::ReadStream;
    using CMolecule::WriteStream;
    void UseOnPerformance(CPerformance& performance) const override;

private:
    CSlotSelectionInfo fSelection;
};

// Builds the received form of CMSlotSelectionDump; its bubbles go to the
// performance.
using CMBSlotSelectionDump = TplMoleculeBuilder<CMSlotSelectionDump, CMSlotSelectionDump::kCommand,
                                                CMoleculeBuilder::kPerformance>;

#pragma once

#include "messages/CMoleculeBuilder.h"
#include "messages/TplFieldMolecule.h"
#include "messages/TplMoleculeBuilder.h"
#include "portable/Port/CSlotSelectionInfo.h"

// Which slots of the performance are enabled: 0x07, ordinary, every byte
// below 0x80; one byte of 4 zero bits and one bit per slot A..D. Sent and
// received.
class CMSlotSelectionDump : public TplFieldMolecule<CMSlotSelectionDump>
{
    friend TplFieldMolecule;

    // The message's one field list, which writing and reading both walk.
    // Slots at or beyond the selection's slot count are written as 0.
    // Reading drops the 4 top bits.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kOrdinary, kMSBZero);
        fields.SlotFlags(self.fSelection, self.fSelection.GetSlotCount());
    }

public:
    static constexpr unsigned char kCommand = 0x07;

    // Four slots, none enabled.
    CMSlotSelectionDump() : fSelection(CSlotSelectionInfo::kMaxSlots) {}
    explicit CMSlotSelectionDump(const CSlotSelectionInfo& selection) : fSelection(selection) {}

    bool IsSlotEnabled(CSlotSelectionInfo::TSlot slot) const { return fSelection.GetStatus(slot); }

    void UseOnPerformance(CPerformance& performance) const override;

private:
    CSlotSelectionInfo fSelection;
};

// Builds the received form of CMSlotSelectionDump; its bubbles go to the
// performance.
using CMBSlotSelectionDump = TplMoleculeBuilder<CMSlotSelectionDump, CMSlotSelectionDump::kCommand,
                                                CMoleculeBuilder::kPerformance>;

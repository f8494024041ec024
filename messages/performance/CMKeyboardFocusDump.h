#pragma once

#include "messages/CMoleculeBuilder.h"
#include "messages/TplFieldMolecule.h"
#include "messages/TplMoleculeBuilder.h"
#include "portable/Port/CSlotSelectionInfo.h"

// Which slots of the performance take the keyboard: 0x0F, ordinary, every
// byte below 0x80; one byte of 4 zero bits and one bit per slot A..D. Sent and
// received.
class CMKeyboardFocusDump : public TplFieldMolecule<CMKeyboardFocusDump>
{
    friend TplFieldMolecule;

    // The message's one field list, which writing and reading both walk.
    // All four flags are written, whatever the slot count.
    // Reading drops the 4 top bits.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kOrdinary, kMSBZero);
        fields.SlotFlags(self.fKeyboard, CSlotSelectionInfo::kMaxSlots);
    }

public:
    static constexpr unsigned char kCommand = 0x0F;

    // Four slots, none with the keyboard.
    CMKeyboardFocusDump() : fKeyboard(CSlotSelectionInfo::kMaxSlots) {}
    explicit CMKeyboardFocusDump(const CSlotSelectionInfo& keyboard) : fKeyboard(keyboard) {}

    bool IsKeyboardEnabled(CSlotSelectionInfo::TSlot slot) const
    {
        return fKeyboard.GetStatus(slot);
    }

    void UseOnPerformance(CPerformance& performance) const override;

private:
    CSlotSelectionInfo fKeyboard;
};

// Builds the received form of CMKeyboardFocusDump; its bubbles go to the
// performance.
using CMBKeyboardFocusDump = TplMoleculeBuilder<CMKeyboardFocusDump, CMKeyboardFocusDump::kCommand,
                                                CMoleculeBuilder::kPerformance>;

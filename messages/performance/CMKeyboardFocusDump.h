#pragma once

#include "messages/CMolecule.h"
#include "messages/CMoleculeBuilder.h"
#include "messages/TplMoleculeBuilder.h"
#include "portable/Port/CSlotSelectionInfo.h"

// Which slots of the performance take the keyboard: 0x0F, ordinary, every
// byte below 0x80; one byte of 4 zero bits and one bit per slot A..D. Sent and
// received.
class CMKeyboardFocusDump : public CMolecule
{
    // The message's one field list, which writing and reading both walk.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields);

public:
    static constexpr unsigned char kCommand = 0x0F;

    // Four slots, none with the keyboard.
    CMKeyboardFocusDump() : fKeyboard(CSlotSelectionInfo::kMaxSlots) {}
    explicit CMKeyboardFocusDump(const CSlotSelectionInfo& keyboard) : fKeyboard(keyboard) {}

    bool IsKeyboardEnabled(CSlotSelectionInfo::TSlot slot) const
    {
        return fKeyboard.GetStatus(slot);
    }

    // All four flags are written, whatever the slot count.
    void WriteStream(CMIDIOutStream& stream) const override;
    // The 4 top bits are dropped.
    void ReadStream(CMIDIInStream& stream) override;
    using CMolecule::ReadStream;
    using CMolecule::WriteStream;
    void UseOnPerformance(CPerformance& performance) const override;

private:
    CSlotSelectionInfo fKeyboard;
};

// Builds the received form of CMKeyboardFocusDump; its bubbles go to the
// performance.
using CMBKeyboardFocusDump = TplMoleculeBuilder<CMKeyboardFocusDump, CMKeyboardFocusDump::kCommand,
                                                CMoleculeBuilder::kPerformance>;

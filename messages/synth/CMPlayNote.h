#pragma once

#include "messages/TplFieldMolecule.h"

#include <cstdint>

// A note played from the editor's virtual keyboard: 0x56, ordinary, every
// byte below 0x80; the action byte, the note number. Only sent.
class CMPlayNote final : public TplFieldMolecule<CMPlayNote, CMolecule, EFieldWays::kWriteOnly>
{
    friend TplFieldMolecule;

    // The message's one field list, in wire order; only writing walks it.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kOrdinary, kMSBZero);
        fields.Byte(self.fAction);
        fields.Byte(self.fNote);
    }

public:
    static constexpr unsigned char kCommand = 0x56;

    enum EAction : std::int32_t
    {
        kNoteOn = 0,
        kNoteOff = 1
    };

    CMPlayNote(EAction action, unsigned char note) : fNote(note), fAction(action) {}

    unsigned char GetNote() const { return fNote; }
    EAction GetAction() const { return fAction; }

private:
    unsigned char fNote;
    EAction fAction;
};

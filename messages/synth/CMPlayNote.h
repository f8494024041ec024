#pragma once

#include "messages/CMolecule.h"

#include <cstdint>

// A note played from the editor's virtual keyboard: 0x56, ordinary, every
// byte below 0x80; the action byte, the note number. Only sent.
class CMPlayNote final : public CMolecule
{
    // The message's one field list, in wire order; only writing walks it.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields);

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

    void WriteStream(CMIDIOutStream& stream) const override;
    using CMolecule::WriteStream;

private:
    unsigned char fNote;
    EAction fAction;
};

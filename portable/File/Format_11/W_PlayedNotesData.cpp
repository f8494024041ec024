/*
 * Writes the mono note, a reserved count and the poly notes, with PutNote giving both kinds the
 * same 21 bits.
 */
#include "portable/File/Format_11/W_PlayedNotesData.h"

#include "portable/Utility/XMStreamOverflow.h"

namespace Format_11
{
void W_PlayedNotesData::WrBegin()
{
    fCountPos.reset();
    fCount = 0;
    Prolog(R_PlayedNotesData::kTag);
}

void W_PlayedNotesData::PutNote(const R_PlayedNotesData::SNote& note)
{
    Put(note.fNote, 7);
    Put(note.fVelocity1, 7);
    Put(note.fVelocity2, 7);
}

void W_PlayedNotesData::WrMono(const R_PlayedNotesData::SNote& note)
{
    PutNote(note);
    fCountPos = Out().GetPos();
    Put(0, 5);
}

void W_PlayedNotesData::WrPoly(const R_PlayedNotesData::SNote& note)
{
    Count(fCount, R_PlayedNotesData::kMaxPolyNotes);
    PutNote(note);
}

void W_PlayedNotesData::WrEnd()
{
    // Only WrMono sets fCountPos, and with fCount at 0 the subtraction below would wrap.
    if (!fCountPos || fCount == 0)
    {
        throw XMStreamOverflow();
    }
    // 32 notes are stored as 31, the largest 5-bit value.
    Out().WrAtPos_U(*fCountPos, fCount - 1, 5);
    Epilog();
}
} // namespace Format_11

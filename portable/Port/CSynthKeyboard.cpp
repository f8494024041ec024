// The virtual keyboard: a note is requested here and played by the clean-up
// pass, one message per pass.

#include "portable/Port/CSynth.h"

void CSynth::VirtualKeyboardStartNote(NSVostrane::u8 note)
{
    if ((fNoteSounding || fNoteOnRequest) && !fNoteOffRequest)
        return;
    fNoteOnRequest = true;
    fNote = note;
}

void CSynth::VirtualKeyboardStopNote()
{
    if (fNoteOnRequest)
    {
        fNoteOnRequest = false;
        return;
    }
    if (!fNoteSounding)
        return;
    fNoteOffRequest = true;
    fReleaseNote = fNote;
}

bool CSynth::VirtualKeyboardIsNoteOn() const
{
    return fNoteSounding || fNoteOnRequest;
}
